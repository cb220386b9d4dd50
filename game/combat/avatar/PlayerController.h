#pragma once

#include "game/combat/avatar/Cover.h"
#include "game/flow/utilities/SingletonBehaviour.h"

namespace engine {
class Animator;
class AudioSource;
class MultiAimConstraint;
class PathMover;
class Renderer;
class Rigidbody;
}  // namespace engine

namespace game {

class AnimationController;
class WPBehaviour;

/// Flags: the aim's camera is live, and the launcher's animation is ready.
enum class ShotState { ShotisNotReady, FpsisReady, ShotAnimisReady, ShotisReady };
/// `None` lasts from a level's start to its first stopping cover.
enum class PlayerState { Idle, Walk, None };

/// The avatar: walks the level's path from cover to cover, opens and leaves the aim, and dies under too much fire.
class PlayerController : public Utilities::SingletonBehaviour<PlayerController> {
public:
    // These two are taken from the avatar's own object when not set.
    Ref<engine::PathMover> playerPath;
    Ref<AnimationController> _animationController;
    Ref<engine::MultiAimConstraint> multiAimConstraint;
    /// The rocket launcher's crosshair.
    Ref<SceneObject> AimReticleObject;
    /// What turns to the enemy when the aim opens, and the body's model under it.
    Ref<SceneObject> tpsCharacter;
    Ref<SceneObject> characterFBX;
    /// The first-person rig, with the aim controller and the weapon holder.
    Ref<SceneObject> characterControl;
    Ref<SceneObject> FPSCameraRig;
    Ref<engine::Renderer> playerWeaponSkin;
    Ref<engine::Renderer> playerRocketSkin;
    Ref<engine::Renderer> playerArmorSkin;
    Template enemyBullet;
    /// Faces the enemy at once at a cover, instead of turning to him.
    bool lookControl = false;
    /// Keeps the avatar from walking on.
    bool dead = false;

    PlayerState playerState = PlayerState::None;
    ShotState shotState = ShotState::ShotisNotReady;
    /// The player may open the aim and fire.
    bool isGunControl = false;
    bool isWeaponChanging = false;
    /// The next release does not fire.
    bool skipShooting = false;
    /// The rifle's next aim turns the body to the enemy.
    bool setSniperLookTarget = true;
    Ref<SceneObject> lookTarget;
    Ref<WPBehaviour> playerWaypoint;
    /// The rounds left, as reported at a win.
    int gunClipControl = 0;
    /// When the aim was last touched; 0 when it is closed.
    float fpsOpenTime = 0;
    /// How long the aim has been open.
    float scopeOpenTime = 0;

    // What the current cover asks for.
    std::string startAnimString = "Walk";
    Cover::AimType aimType = Cover::AimType::RandomAim;
    Cover::CrossHairType crossHairType = Cover::CrossHairType::Random;

    static void Describe(engine::Fields<PlayerController>& fields);

    engine::Animator& BodyAnimator() const;
    bool HasShotFlag(ShotState flag) const { return (static_cast<int>(shotState) & static_cast<int>(flag)) != 0; }
    void AddShotFlag(ShotState flag) { shotState = ShotState(static_cast<int>(shotState) | static_cast<int>(flag)); }

    /// The arrival at a waypoint.
    void CoverStopAnim(const Cover& cover);
    /// Walks on to the next cover, with that trigger.
    void MoveForwardFront(std::string_view animState);
    /// Leaves the aim after a cleared wave and, after `time`, walks on if waves and rounds are left.
    engine::Routine OpenTps(float time);
    /// After a hostage's wave, which is not walked on from: after `time`, back to the cover for the next wave.
    engine::Routine HoldCover(float time);
    /// Leaves the aim after a rocket's hit.
    engine::Routine OpenTpsShot(float time);
    /// Ends the view of an explosion, after a moment, and brings the buttons back.
    void ReturnToCover();
    /// Falls, and loses the level after `time`. It happens once, and ends with the level.
    void PlayerDying(float time, Ref<SceneObject> enemy);

    /// Switches off the rig, the crosshair and the scope.
    void PutAimAway();
    /// Takes the cover's aim pose.
    void fpsAnimation();
    void PlayShotPose();
    void PlayRestPose();
    /// Turns the body, and pitches the aim, to `lookTarget` at once.
    void SetLookTarget();
    /// Turns the avatar to `lookTarget` over a second.
    void TargetPathChange();

    // The gates of a weapon swap.
    void LockFPSView();
    void UnlockFPSView();
    void UnlockFPSView_EndOfTheWeaponChangeAnimation();
    void ChangeWeaponObjectWithAnimation();

    // Animation events.
    void ShotAnimIsDone() { AddShotFlag(ShotState::ShotAnimisReady); }
    void ShotIsNotReady() { shotState = ShotState::ShotisNotReady; }
    void DeadAnimEvent();

    void RagdollBodiesIsKinematic(bool activate);
    /// Returns the explosions' effects to the pool and removes what they threw.
    void RecycleFxs();
    /// Dresses the avatar in the selected skins.
    void InitializePlayer();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void HoldForStartMenu();
    void PassCover(const Cover& cover);
    void StopAtCover(const Cover& cover);
    /// Turns to the first listed enemy, when that one is still there, and tells whether it was.
    bool FaceWave();
    bool CanOpenAim() const;
    engine::Routine FPSOpen();
    void CloseIdleSniperAim();
    void ApplyDevelopmentKey();
    void BlendWeaponPose();
    void UpdateSkipShooting();
    engine::Routine DisableSkipShooting();
    engine::Routine SmoothLookAt(Vec3 worldPoint, float duration);
    engine::Routine Die(float time, Ref<SceneObject> enemy);
    void EndWeaponChange();
    void ResetBodyPose();
    void OnLevelDisposing();

    Ref<engine::AudioSource> m_walkSound;
    float m_walkVolume = 1;
    std::vector<Ref<engine::Rigidbody>> m_ragdollBodies;
    engine::RoutineHandle m_turning;
    bool m_dying = false;
};

}  // namespace game
