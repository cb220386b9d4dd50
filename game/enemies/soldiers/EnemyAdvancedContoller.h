#pragma once

#include "engine/Engine.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class AnimationController;
class DamageManager;
class EnemySpawner;

/// A coward never fires. An armoured soldier is knocked down by a hit on his armour, which alerts everybody.
enum class EnemyType { RifleEnemy, RocketEnemy, CowardEnemy, ArmoredEnemy };
enum class EnemyStates { Idle, Walk, OnFire, Sprint };

/// An enemy soldier. He shows the poses that his spawner asks for until he is alerted, and then faces the avatar and
/// fires. The fire is only shown, but it kills the avatar if it goes on for too long.
class EnemyAdvancedContoller : public engine::Component {
public:
    /// Animator states: to sprint, to start a sprint or be alerted, to walk, one unused, to idle.
    using PoseNames = std::array<std::string, 5>;

    EnemyStates _enemyState = EnemyStates::Idle;
    Template oneShotMuzzleFX;
    EnemyType enemyType = EnemyType::RifleEnemy;
    Ref<EnemySpawner> enemySpawner;
    /// Each pose is drawn from one of the two.
    PoseNames animString;
    PoseNames animString2;
    /// The state that the last sprint started with.
    std::string currentAnim;
    Ref<SceneObject> MuzzlePoint;
    /// Seconds between shots.
    float ShootRate = 1;
    Ref<SceneObject> Target;
    Asset<engine::AudioClip> SoundShoot;
    Ref<engine::AudioSource> Audio;
    Ref<AnimationController> animController;
    /// Forbids the auto shot.
    bool onShoot = false;
    /// A pooled object that goes back when the soldier is removed.
    Ref<SceneObject> bullet;
    bool reloadBool = true;

    static void Describe(engine::Fields<EnemyAdvancedContoller>& fields);

    void Idle();
    void Walk();
    void Sprint();
    void AnimSpeed(float value);

    /// Lets the next alert of his damage keeper through.
    void GunActionChange();
    /// The alert: he leaves his path and opens fire.
    void OnShoot();
    /// Ends his fire and his spawner's pending pauses, for a finishing shot. A wake-up passes him by if he had fired.
    void Halt();

    // For animation events.
    void AutoShotControl();
    void EnemyHitAnimControl();
    void AnimReload(float value) { reloadBool = value != 0; }
    void EnemyFirstStateControl() { Idle(); }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayPose(std::size_t index);
    engine::Routine SetTargetWithDelay();
    void RigReCreate();
    engine::Routine OnFire();
    bool CanFight() const;
    void FaceTarget();
    void FireShot();
    void KillAvatar();
    engine::Routine AutoShot();

    Ref<DamageManager> m_keeper;
    Ref<engine::Animator> m_animator;
    float m_shootStartTime = 0;
    /// Where he still has to turn to.
    std::optional<Vec3> m_lookDir;
    bool m_autoShot = false;
};

}  // namespace game
