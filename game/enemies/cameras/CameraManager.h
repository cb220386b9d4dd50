#pragma once

#include "game/flow/utilities/SingletonBehaviour.h"

#include <deque>
#include <optional>
#include <vector>

namespace engine {
class AimIK;
class CameraBrain;
class LookAtIK;
class TargetGroup;
class VirtualCamera;
}  // namespace engine

namespace game {

class AimReticle;
class AsBullet;

/// The camera director. Nobody else switches the game's cameras: they ask for a state, and the director takes the
/// requests in turn, shows each state's camera and applies what its record asks for.
class CameraManager : public Utilities::SingletonBehaviour<CameraManager> {
public:
    enum class GameState {
        Main,
        EnemyDie,
        EnemySpawn,
        PlayerWalk,
        PlayerCover,
        PlayerDie,
        PlayerFPS,
        PlayerTPS,
        Explosion,
        BulletFollow1,
        BulletFollow2,
        BulletFollow3,
        PlayerShoot,
        PlayerBigEnemyPos,
        BigEnemyDie,
        BazookaHitCam,
    };

    /// While `Changing`, a switch is being held and requests wait.
    enum class CameraManagerState { Changing, Changed };

    /// A state's camera, and what happens at the switch to it. Times are in game time.
    struct StateCameraPair {
        GameState gameState = GameState::Main;
        Ref<engine::VirtualCamera> camera;
        /// Waited before the switch.
        float delay = 0;
        /// How long the switch is held before the next request.
        float close = 0;
        bool noFollowBeforeClose = false;
        bool doSlowEnemy = false;
        float moveSpeedDivider = 10;
        bool changeBulletSpeed = false;
        float bulletspeed = 0;
        /// Starts slow motion; any other state ends it.
        bool doSlow = false;
        /// The camera zooms by the weapon and the cover's crosshair type, with the six fields below.
        bool scope = false;
        Ref<SceneObject> scopeObject;
        Ref<SceneObject> aimtarget;
        float orginalFOW = 60;
        float scopeFOW = 20;
        float orginalDistance = 0;
        float scopeDistance = 0;
        /// The avatar's aim and look-at solvers are on.
        bool openIK = false;
        /// Filled with the avatar and the enemies.
        Ref<engine::TargetGroup> CoverTargetGroup;

        static void Describe(engine::Fields<StateCameraPair>& fields);
    };

    struct Request {
        GameState state = GameState::Main;
        Action before;
        Action after;
        float delay = 0;
    };

    Ref<AsBullet> activeBullet;
    GameState currentGameState = GameState::Main;
    GameState previousGameState = GameState::Main;
    /// The requests that wait, each with its callbacks. Clearing it drops them.
    std::deque<Request> gameStateQueue;
    Event<GameState> OnGameStateChangeBefore;
    Event<GameState> OnGameStateChangeAfter;
    CameraManagerState currentCameraManagerState = CameraManagerState::Changed;
    std::vector<StateCameraPair> stateCameras;
    Ref<engine::VirtualCamera> activeCamera;
    /// The end of each of its blends calls `Closed`.
    Ref<engine::CameraBrain> brain;
    Ref<AimReticle> aimReticle;
    Ref<engine::TargetGroup> CoverTargetGroup;
    Ref<engine::TargetGroup> PlayerDieTargetGroup;
    bool canSlowMotion = false;
    bool Explode = false;
    Ref<engine::AimIK> AimIK;
    Ref<engine::LookAtIK> LookAtIK;

    static void Describe(engine::Fields<CameraManager>& fields);

    /// Asks for a state. Without `takeit` the request is dropped when that state is shown or already waits. The two
    /// callbacks run in turn at the switch, when `activeCamera` is already the new one.
    void SetGameState(GameState newGameState, Action BeforeDelay = {}, Action AfterDelay = {}, float delay = 0,
                      bool takeit = false);
    /// Asks for a state after a delay, or loses the level if no round is left by then. Given a list, even an empty one,
    /// it asks only if the state shown is not in it and `canOpen` equals whether the avatar walks.
    void OpenCam(GameState state, float delay, bool canOpen,
                 std::optional<std::vector<GameState>> ignoreStates = std::vector<GameState>());
    void ShakeCamera(float duration, float amplitude, float frequency);
    /// The view has arrived at the camera that is shown.
    void Closed();
    void SlowMotion(float slowFactor, bool smooth);
    void ResetCameraManager();
    /// Shows the cameras of that state and hides all others.
    void CloseAllCams(GameState state);

    /// The first record of a state; null when there is none.
    const StateCameraPair* FindRecord(GameState state) const;
    /// Whether the camera of that state is on.
    bool IsShown(GameState state) const;

private:
    void Awake() override;
    void Update() override;
    /// Tells the reticle and the tutorial what the view is on.
    void ShowAim();

    void ProcessNextAction();
    engine::Routine ActivateCameraWithDelay(Request request);
    void Switch(const StateCameraPair& record, const Request& request);
    void ApplyEffects(const StateCameraPair& record);
    engine::Routine OpenCamLater(GameState state, float delay, bool canOpen,
                                 std::optional<std::vector<GameState>> ignoreStates);
    void EndLevelOutOfAmmo();
    void SetShake(float amplitude, float frequency);
    void StopShake(float delay);
    void OnAimShown();
    void OnCoverShown();
    bool IsStuckOnCinematic() const;

    float m_lastCamChangedTime = 0;
};

}  // namespace game
