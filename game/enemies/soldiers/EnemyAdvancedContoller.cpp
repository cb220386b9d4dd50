/*
 * Poses a soldier, and once he is alerted turns him to the avatar and plays his fire. The keeper's
 * event or the auto shot leads to `OnShoot()`, which takes him off his path and starts two
 * routines side by side. One finds the target after a short wait and leaves a direction in
 * `m_lookDir`; the other loops, uses up that direction, and shows shots as long as `CanFight()`
 * holds. The shots carry no damage: harm to the avatar comes from the time the loop has lasted.
 */
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"

#include "engine/animation/Animator.h"
#include "engine/animation/rig/MultiAimConstraint.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Application.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Tags.h"
#include "game/combat/avatar/AnimationController.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/enemies/waves/EnemySpawner.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/utilities/ObjectPool.h"
#include "game/ui/map/MapView.h"
#include "game/ui/topbar/TopBarViewModel.h"

namespace game {

namespace {

constexpr std::size_t kSprintPose = 0;
constexpr std::size_t kAlertPose = 1;
constexpr std::size_t kWalkPose = 2;
constexpr std::size_t kIdlePose = 4;

constexpr float kSecondsToFindTarget = 0.5f;
constexpr float kLoopStep = 0.01f;
constexpr float kSecondsToHurt = 2;
constexpr float kSecondsToKill = 100;
constexpr float kAvatarDyingTime = 2;
constexpr float kFlashLifeTime = 0.3f;

constexpr float kAutoShotDelay = 15;
constexpr float kAutoShotPunchTime = 1;
constexpr int kAutoShotPunchSwings = 10;

// A name that is repeated is drawn more often.
constexpr std::string_view kCrouchingReactions[] = {"Hit_Crouch_Left",    "Hit_Crouch_Left", "Crouch_Hit_Reaction",
                                                    "Hit_Crouch_Left",    "Hit_Crouch_Left", "Hit_Crouch_Left",
                                                    "Crouch_Hit_Reaction"};
// Three of these five places hold "OnFoot_Hit_Reaction", against two for the left-hand one.
constexpr std::string_view kStandingReactions[] = {"OnFoot_HitReaction_Left", "OnFoot_Hit_Reaction",
                                                   "OnFoot_HitReaction_Left", "OnFoot_Hit_Reaction",
                                                   "OnFoot_Hit_Reaction"};

void ShowDamage(bool shown) {
    if (const auto topBar = UIModule::Get<ViewModels::TopBarViewModel>()) topBar->Model().DamageEffect.SetValue(shown);
}

bool IsLevelBeingLeft() {
    const auto map = Managers::UIManager::Instance()->_mapView;
    return Managers::GameManager::Instance()->_restart || (map && map->Object().IsActive());
}

}  // namespace

void EnemyAdvancedContoller::Describe(engine::Fields<EnemyAdvancedContoller>& fields) {
    fields.Add("oneShotMuzzleFX", &EnemyAdvancedContoller::oneShotMuzzleFX);
    fields.Add("enemyType", &EnemyAdvancedContoller::enemyType);
    fields.Add("animString", &EnemyAdvancedContoller::animString);
    fields.Add("animString2", &EnemyAdvancedContoller::animString2);
    fields.Add("MuzzlePoint", &EnemyAdvancedContoller::MuzzlePoint);
    fields.Add("ShootRate", &EnemyAdvancedContoller::ShootRate);
    fields.Add("SoundShoot", &EnemyAdvancedContoller::SoundShoot);
    fields.Add("animController", &EnemyAdvancedContoller::animController);
    fields.Add("onShoot", &EnemyAdvancedContoller::onShoot);
    fields.Add("bullet", &EnemyAdvancedContoller::bullet);
    fields.Operation("AutoShotControl", &EnemyAdvancedContoller::AutoShotControl);
    fields.Operation("EnemyHitAnimControl", &EnemyAdvancedContoller::EnemyHitAnimControl);
    fields.Operation("AnimReload", &EnemyAdvancedContoller::AnimReload);
    fields.Operation("EnemyFirstStateControl", &EnemyAdvancedContoller::EnemyFirstStateControl);
}

void EnemyAdvancedContoller::Awake() {
    if (!animController) animController = GetComponent<AnimationController>();
    // The alert and fire methods use this without a check, so a soldier needs a `DamageManager` on
    // the same object.
    m_keeper = GetComponent<DamageManager>();
    m_animator = GetComponent<engine::Animator>();
}

void EnemyAdvancedContoller::Start() {
    // Searched among the parents, so he must already hang below his spawner at this point. Without
    // one, the later calls to it are skipped.
    enemySpawner = GetComponentInParent<EnemySpawner>();
    Audio = GetComponent<engine::AudioSource>();
    AudioManager::Instance()->Register(Audio);
    Idle();
}

void EnemyAdvancedContoller::OnDestroy() {
    // At shutdown the pool and the audio manager may already be gone, so nothing is handed back.
    if (engine::Application::IsQuitting()) return;
    if (bullet) ObjectPoolExtensions::Recycle(bullet);
    if (const auto sound = AudioManager::Instance()) sound->Unregister(Audio);
}

void EnemyAdvancedContoller::Idle() {
    PlayPose(kIdlePose);
}

void EnemyAdvancedContoller::Walk() {
    PlayPose(kWalkPose);
}

// The first call normally plays the alert pose and remembers the controller's state. If that state
// still holds at the next call, the sprint pose follows. A soldier on fire goes straight to the
// sprint.
void EnemyAdvancedContoller::Sprint() {
    if (currentAnim == animController->currentState || _enemyState == EnemyStates::OnFire) {
        PlayPose(kSprintPose);
    } else {
        PlayPose(kAlertPose);
        currentAnim = animController->currentState;
    }
}

void EnemyAdvancedContoller::AnimSpeed(float value) {
    if (m_animator) m_animator->SetFloat("Speed", value);
}

void EnemyAdvancedContoller::PlayPose(std::size_t index) {
    // The speed goes back to 1 first, as a pose would not advance if the animator had been left at
    // zero.
    AnimSpeed(1);
    animController->ChangeAnimStateStringRandom(animString[index], animString2[index]);
}

void EnemyAdvancedContoller::GunActionChange() {
    m_keeper->DamageShootAction.Add(this, &EnemyAdvancedContoller::OnShoot);
}

void EnemyAdvancedContoller::OnShoot() {
    // Unsubscribing at once makes the alert a single one: later raises do nothing until
    // `GunActionChange()` lets another through.
    m_keeper->DamageShootAction.Remove(this, &EnemyAdvancedContoller::OnShoot);
    // The spawner's routines are stopped so that they no longer direct him while he fires.
    if (enemySpawner) enemySpawner->StopAllRoutines();
    if (const auto mover = GetComponent<engine::PathMover>()) mover->Stop();
    animController->currentState.clear();
    PlayPose(kAlertPose);

    // Counting from the alert makes the first shot wait a full `ShootRate`. With a rate of 0.2 it
    // waits longer, since the target is only looked for after 0.5 seconds.
    m_shootStartTime = Time::Now();
    StartRoutine(SetTargetWithDelay());
    StartRoutine(OnFire());
}

void EnemyAdvancedContoller::Halt() {
    onShoot = false;
    StopAllRoutines();
    if (enemySpawner) enemySpawner->StopAllRoutines();
}

engine::Routine EnemyAdvancedContoller::SetTargetWithDelay() {
    co_await engine::Seconds(kSecondsToFindTarget);
    Target = engine::FindWithTag(Tags::kPlayer);
    // Without an avatar `Target` stays empty, and the fire loop shows no shots.
    if (!Target) co_return;
    m_lookDir = Target->Position() - Object().Position();
    if (oneShotMuzzleFX) RigReCreate();
}

void EnemyAdvancedContoller::RigReCreate() {
    for (const auto aim : GetComponentsInChildren<engine::MultiAimConstraint>()) aim->SetFirstSource(Target);
}

engine::Routine EnemyAdvancedContoller::OnFire() {
    // Kept apart from `m_shootStartTime`, which restarts at each shot, because the limits below
    // count the whole time under fire: the damage effect shows after 2 seconds and the avatar dies
    // after 100.
    const float start = Time::Now();
    _enemyState = EnemyStates::OnFire;
    while (CanFight()) {
        co_await engine::Seconds(kLoopStep);
        // Tested again after the wait, as he may have died or the level may have been left during
        // it.
        if (IsLevelBeingLeft() || !CanFight()) break;

        const float elapsed = Time::Now() - start;
        if (elapsed > kSecondsToKill) {
            KillAvatar();
            break;
        }
        // Set anew on each pass, so the effect hides while a popup is open and returns when it
        // closes.
        if (elapsed > kSecondsToHurt) ShowDamage(!Managers::UIManager::Instance()->AnyPopupActive());
        FaceTarget();
        if (Target && enemyType != EnemyType::CowardEnemy && Time::Now() - m_shootStartTime > ShootRate) FireShot();
        if (!Target && enemyType == EnemyType::CowardEnemy) co_return;
    }
    ShowDamage(false);
}

bool EnemyAdvancedContoller::CanFight() const {
    // `FallAsRagdoll()` switches the animator off, which ends the fire too. A soldier without an
    // animator can still fight.
    return !m_keeper->m_isDead && (!m_animator || m_animator->IsEnabled());
}

void EnemyAdvancedContoller::FaceTarget() {
    // Taking the direction clears it, so he turns once for each target found and does not follow
    // the avatar afterwards. The height difference is dropped to keep him upright.
    const std::optional<Vec3> direction = std::exchange(m_lookDir, std::nullopt);
    if (direction) Object().SetRotation(engine::LookRotation(engine::ProjectOnPlane(*direction, engine::kUp)));
}

void EnemyAdvancedContoller::FireShot() {
    m_shootStartTime = Time::Now();
    if (Audio) Audio->PlayOneShot(SoundShoot);
    // The sound and the restarted interval come first, so a soldier without a muzzle or flash
    // still fires audibly and at the same rate.
    if (!MuzzlePoint || !oneShotMuzzleFX) return;

    const Ref<SceneObject> flash =
        ObjectPoolExtensions::Spawn(oneShotMuzzleFX, MuzzlePoint->Position(), engine::kIdentity, MuzzlePoint);
    flash->SetActive(true);
    if (const auto particles = flash->GetComponent<engine::ParticleSystem>()) particles->Play();
    Invoke(kFlashLifeTime, [flash] {
        // The flash may have been removed or returned to the pool already; the active test keeps
        // it from going back twice.
        if (flash && flash->IsActive()) ObjectPoolExtensions::Recycle(flash);
    });
}

void EnemyAdvancedContoller::KillAvatar() {
    // With no enemies listed the wave is over, and the avatar is spared.
    if (EnemyManager::Instance()->enemyList.empty()) return;
    if (const auto projectile = engine::FindOfType<AsBullet>()) {
        // A kinematic body is no longer moved by physics, so a projectile in flight stops while
        // the avatar dies.
        if (const auto body = projectile->GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
    }
    PlayerController::Instance()->PlayerDying(kAvatarDyingTime, Object());
}

void EnemyAdvancedContoller::AutoShotControl() {
    if (!onShoot && !Target && !m_autoShot) StartRoutine(AutoShot());
}

// Opens fire after 15 seconds without any alert, by calling `OnShoot()` directly instead of
// through the keeper's event. The avatar's shake runs on unscaled time, so slow motion does not
// lengthen it.
engine::Routine EnemyAdvancedContoller::AutoShot() {
    co_await engine::Seconds(kAutoShotDelay);
    m_autoShot = true;
    Target = engine::FindWithTag(Tags::kPlayer);
    engine::Tweens::PunchRotation(*PlayerController::Instance()->characterControl, engine::kOne, kAutoShotPunchTime,
                                  kAutoShotPunchSwings)
        .Unscaled();
    OnShoot();
}

void EnemyAdvancedContoller::EnemyHitAnimControl() {
    // The controller's last draw selects the set: 0 takes the crouching reactions, any other
    // number the standing ones.
    if (animController->randomAnimInt == 0) {
        animController->ChangeAnimStateStringRandom(true, kCrouchingReactions);
    } else {
        animController->ChangeAnimStateStringRandom(true, kStandingReactions);
    }
}

}  // namespace game
