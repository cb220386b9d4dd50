/*
 * Tracks hit points, carries out deaths and passes alerts on to soldiers. A hit lowers `hp` and
 * overwrites the stored last hit; the physics step later notices that the points are gone and
 * calls `Dead()`, so the blow that shapes the body is the latest one recorded by then. `Dead()`
 * sets `m_isDead` first, then either swaps in a prepared body or lets this object fall as a
 * ragdoll, and finally updates kills, interface and wave list. Alerts take a separate path: a
 * knockdown or `EnemysEvent()` schedules them, and each ends in `Alert()`, which makes the soldier
 * listen and then raises `DamageShootAction`.
 */
#include "game/enemies/soldiers/DamageManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/rig/RagdollBlender.h"
#include "engine/camera/TargetGroup.h"
#include "engine/path/PathMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/widgets/Slider.h"
#include "game/combat/actioncam/AsActionCamera.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/hazards/FallingObstacles.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/combat/projectile/CombatKit.h"
#include "game/enemies/CaughtStep.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/cameras/SlowMotionManager.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/enemies/tanks/TankController.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/enemies/waves/EnemySpawner.h"
#include "game/enemies/waves/PendingAlerts.h"
#include "game/flow/hud/IndicatorManager.h"
#include "game/flow/hud/TargetUIManager.h"
#include "game/flow/levels/EnemyController.h"
#include "game/flow/levels/LevelManager.h"
#include "game/ui/framework/UIModule.h"
#include "game/ui/topbar/TopBarViewModel.h"
#include "game/ui/victory/VictoryViewModel.h"

namespace game {

using engine::Rigidbody;

namespace {

// Shares of hit velocity times `m_HitForce`. At the usual force of 16, a velocity of 10 gives 10 *
// 16 * 0.01 = 1.6 on the head and 10 * 16 * 0.007 = 1.12 elsewhere.
constexpr float kHeadHitShare = 0.01f;
constexpr float kBodyHitShare = 0.007f;
constexpr float kWoundedHealth = 0.5f;
constexpr float kSecondsKnockedDown = 1.5f;
constexpr float kRearmDelay = 1;
constexpr float kArmoredRearmDelay = 5;
constexpr float kTankAlertDelay = 1;
constexpr float kSecondsToWalkOn = 1;

// A limb takes the killing blow divided by a number from this range.
constexpr int kLeastBlowDivider = 7;
constexpr int kMostBlowDivider = 9;

constexpr float kDeadBodyForcePerMass = 550;
constexpr float kDeadBodyForceRadius = 15;
constexpr float kDeadBodyForceLift = 10;
constexpr float kReplacedBodyLifeTime = 0.1f;

// An object without a soldier component counts as unarmoured, so callers may pass an empty
// reference.
bool IsArmored(Ref<EnemyAdvancedContoller> soldier) {
    return soldier && soldier->enemyType == EnemyType::ArmoredEnemy;
}

// The list may have been gathered some seconds before, so a tank destroyed since then is skipped.
void AlertTanks(const std::vector<Ref<TankController>>& tanks) {
    for (const Ref<TankController> tank : tanks) {
        if (tank) tank->TankEvent(kTankAlertDelay);
    }
}

void CountKill() {
    if (const auto victory = UIModule::Get<ViewModels::VictoryViewModel>()) {
        auto& kills = victory->Model().TotalKill;
        kills.SetValue(kills.Value() + 1);
    }
    if (const auto level = Controller::EnemyController::enemy()) level->EnemySpawnerCountUpdate(1);
    TargetUIManager::Instance()->DestroyTargetCountIncrease(TargetUIs::Enemy);
}

}  // namespace

void DamageManager::Describe(engine::Fields<DamageManager>& fields) {
    fields.Add("deadbody", &DamageManager::deadbody);
    fields.Add("DeadBodyLifeTime", &DamageManager::DeadBodyLifeTime);
    fields.Add("hp", &DamageManager::hp);
    fields.Add("IsPlayer", &DamageManager::IsPlayer);
    fields.Add("healthBar", &DamageManager::healthBar);
    fields.Add("m_HitForce", &DamageManager::m_HitForce);
}

// Found before `Start()`, which needs it to test for armour. It stays empty on objects that are
// not soldiers, and the alert methods then do nothing.
void DamageManager::Awake() {
    m_soldier = GetComponent<EnemyAdvancedContoller>();
}

void DamageManager::Start() {
    RunCaught("RagdollBodiesNFCrash", [this] {
        // While alive, the limbs are kinematic, so the animation moves them and physics does not.
        // The list is kept for the switch back at death.
        m_ragdollBodies = GetComponentsInChildren<Rigidbody>();
        RagdollBodiesIsKinematic(true);
    });
    const auto ragdoll = GetComponent<engine::RagdollBlender>();
    if (ragdoll && IsArmored(m_soldier)) WatchRagdoll(*ragdoll);
}

void DamageManager::OnDestroy() {
    PendingAlerts::CancelAll();
}

// Death waits for this step instead of happening inside `ApplyDamage()`. Further hits may land in
// between, and once `m_isDead` is set `IsDoomed()` stays false, so the call is not repeated.
void DamageManager::FixedUpdate() {
    if (IsDoomed()) Dead(deadsuffix);
}

// With 30 points left, a hit of 40 leaves -10 and returns true. Another call before the death
// takes nothing more and leaves the recorded hit alone, but passes the blow to a falling obstacle
// on the same object. One that cannot die, such as a "Target", stays in that second state.
bool DamageManager::ApplyDamage(int damage, Vec3 velosity, Ref<SceneObject> hit, float distance) {
    if (m_isDead) return false;
    if (hp <= 0) {
        ReleaseFallingObstacle();
        return true;
    }
    TakeHit(damage, velosity, hit, distance);
    return hp <= 0;
}

bool DamageManager::ApplyDamage(int damage, Vec3 velosity, Ref<SceneObject> hit, float distance, int suffix,
                                Ref<AsBullet> /*bullet*/) {
    // Stored for the physics step, which hands it to `Dead()` and so to `AfterDead()`.
    deadsuffix = suffix;
    TakeHit(damage, velosity, hit, distance);
    if (hp > 0) return false;
    ReleaseFallingObstacle();
    return true;
}

void DamageManager::TakeHit(int damage, Vec3 velocity, Ref<SceneObject> hit, float distance) {
    hitvelocity = velocity;
    hitobject = hit;
    // The message goes out before the distance and hit points change: at that moment `hitvelocity`
    // and `hitobject` describe the new hit, while `hp` still has its old value.
    Object().SendMessage("OnHit");
    distancedamage = distance;
    // There is no floor at zero, so tests for lost points must use `hp <= 0`, not equality.
    hp -= damage;
}

void DamageManager::ReleaseFallingObstacle() {
    if (const auto obstacle = GetComponent<FallingObstacles>()) obstacle->TakeDamage();
}

void DamageManager::doHitReaction(SceneObject& hit, Vec3 velosity) {
    // The force is put back to its usual value before the early return below, so a special force
    // is spent even when no reaction follows.
    const float force = std::exchange(m_HitForce, kUsualHitForce);
    // The bar drops to a fixed half here, whatever `hp` says.
    if (healthBar) healthBar->SetValue(kWoundedHealth);

    const auto part = hit.GetComponent<engine::BodyPartCollider>();
    const auto ragdoll = GetComponent<engine::RagdollBlender>();
    if (!part || !ragdoll || m_isDead) return;
    const float share = part->bodyPart == engine::BodyPart::Head ? kHeadHitShare : kBodyHitShare;
    ragdoll->StartHitReaction(std::array{part->Index()}, velosity * force * share);
}

// Used for armoured soldiers only. `Hit` stops the man and alerts the others, and `TimeEnded`
// brings him back to his animation unless he has died meanwhile, as a dead body must not get up.
void DamageManager::WatchRagdoll(engine::RagdollBlender& ragdoll) {
    ragdoll.eventTime = kSecondsKnockedDown;
    ragdoll.Hit.Add(this, &DamageManager::OnKnockedDown);
    ragdoll.TimeEnded.Add(this, [this, ragdoll = Ref(ragdoll)] {
        if (!m_isDead) ragdoll->BlendToAnimation();
    });
}

void DamageManager::OnKnockedDown() {
    if (const auto mover = GetComponent<engine::PathMover>()) {
        mover->Stop();
        mover->SetSpeed(0);
    }
    RunCaught(": WaitUtilsOnhitNFCrash", [] {
        // The delay depends on who is alerted, not on who was hit: everyone unarmoured reacts
        // after 1 second and everyone armoured after 5. It runs on real time, so slow motion does
        // not stretch it.
        for (const Ref<DamageManager> keeper : EnemyManager::Instance()->EnemyComponents<DamageManager>()) {
            const float delay = IsArmored(keeper->m_soldier) ? kArmoredRearmDelay : kRearmDelay;
            PendingAlerts::Schedule(engine::TimeBase::Real, delay, [keeper] {
                // The soldier may have been removed during the delay; one who is dead but still
                // present is turned away by `Alert()`.
                if (keeper) keeper->Alert();
            });
        }
    });
}

void DamageManager::EnemysEvent(float time) {
    // Soldiers, tanks and spawner are gathered now, not when the time is up, so whoever appears
    // during the delay is not woken. Those who vanish in the meantime are skipped by the null
    // checks.
    const auto wakeLevel = [keepers = engine::FindAllOfType<DamageManager>(),
                            tanks = engine::FindAllOfType<TankController>(),
                            spawner = EnemyManager::Instance()->OpenSpawner()] {
        SlowMotionManager::RestorePhysicsStep();
        RunCaught(": SpawnNFCrash", [spawner] {
            if (spawner) spawner->TerrifyAlly();
        });
        RunCaught(": EnemysNFCrash", [&keepers, &tanks] {
            for (const Ref<DamageManager> keeper : keepers) {
                // Tanks hear of it only through a soldier who really wakes, once for each: two
                // woken soldiers mean two `TankEvent()` calls per tank, and none woken means no
                // call.
                if (keeper && keeper->WakeUp()) AlertTanks(tanks);
            }
        });
    };
    RunCaught(": WaitandDoNFCrash", [&] { PendingAlerts::Schedule(engine::TimeBase::Game, time, wakeLevel); });
}

bool DamageManager::WakeUp() {
    // A soldier already on fire is passed over, because `OnShoot()` would start a second fire
    // routine beside the first. `OnFire()` does not reset the state when it ends, so having fired
    // once is enough.
    if (!m_soldier || m_isDead || m_soldier->_enemyState == EnemyStates::OnFire) return false;
    if (const auto mover = GetComponent<engine::PathMover>()) mover->SetSpeed(1);
    m_soldier->AnimSpeed(1);
    Alert();
    return true;
}

void DamageManager::Alert() {
    if (!m_soldier || m_isDead) return;
    // The order matters: this subscribes the soldier to the event raised next, and he unsubscribes
    // as soon as it reaches him. Raised first, the event would find him not listening.
    m_soldier->GunActionChange();
    DamageShootAction.Raise();
}

bool DamageManager::IsDoomed() const {
    return hp <= 0 && !m_isDead && !IsPlayer && !Object().HasTag("Target");
}

void DamageManager::Dead(int suffix) {
    if (IsPlayer || m_isDead) return;
    // Set before the body is dealt with, because `RagdollBodiesIsKinematic()` passes on the
    // killing blow only to the dead, and the soldier's fire loop ends on this flag.
    m_isDead = true;
    // However the body fares, the death must count, or the wave would never end.
    engine::ErrorBoundary::Run("a death", this, [&] {
        if (deadbody.empty()) {
            FallAsRagdoll();
        } else {
            LeaveDeadBody();
        }
        AfterDead(suffix);
    });
    CountDeath();
}

void DamageManager::LeaveDeadBody() {
    const auto level = Controller::EnemyController::enemy();
    SceneObject& body = engine::Instantiate(Random::Pick(deadbody), Object().Position(), Object().Rotation(),
                                            level ? &level->Object() : nullptr);
    engine::Destroy(body, DeadBodyLifeTime);
    const std::vector<Ref<Rigidbody>> limbs = body.GetComponentsInChildren<Rigidbody>();
    // Limbs must be free before the pose is copied, since that step also pushes the limb that was
    // hit, and a kinematic body ignores forces.
    for (const Ref<Rigidbody> limb : limbs) limb->SetKinematic(false);
    CopyTransformsRecurse(Object(), body);
    if (hitobject) {
        for (const Ref<Rigidbody> limb : limbs) {
            // Scaling by mass makes light and heavy limbs react alike: a mass of 2 gets 1100 and a
            // mass of 0.5 gets 275, both 550 per unit of mass.
            limb->AddExplosionForce(limb->Mass() * kDeadBodyForcePerMass, hitobject->Position(), kDeadBodyForceRadius,
                                    kDeadBodyForceLift);
        }
    }

    // Moved over before this object is switched off, or the effect would disappear with it.
    if (const auto effect = FindChildWithTag(Object(), "ExplosionFX")) effect->SetParent(body);
    Object().SetActive(false);
    // The removal is delayed because `AfterDead()` and `CountDeath()` still work on this object
    // once this method returns.
    engine::Destroy(Object(), kReplacedBodyLifeTime);
}

void DamageManager::FallAsRagdoll() {
    if (const auto level = Managers::LevelManager::Instance()->CurrentLevel) Object().SetParent(level->Object());
    if (const auto mover = GetComponent<engine::PathMover>()) mover->Stop();
    // A running animator would keep posing the limbs against the physics.
    if (const auto animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
    // The list is still empty if death comes before `Start()` has filled it.
    if (m_ragdollBodies.empty()) m_ragdollBodies = GetComponentsInChildren<Rigidbody>();
    // As `m_isDead` is already set, this also shares out the killing blow among the limbs.
    RagdollBodiesIsKinematic(false);
    AsBullet::CountKill();
    if (!m_soldier) return;

    // The capsule that stood round him would stay behind, unseen, and catch the crosshair.
    if (const auto capsule = GetComponent<engine::Collider>()) capsule->SetEnabled(false);
    // Only the soldier component goes; the object stays behind as the body.
    engine::Destroy(m_soldier);
}

void DamageManager::CountDeath() {
    // The kill comes first: ending the last wave works out the bonus from the kills.
    CountKill();
    // The soldier's fire routine normally clears this effect at its end, but it may be cut off
    // before that, by `Halt()` or by his removal.
    if (const auto topBar = UIModule::Get<ViewModels::TopBarViewModel>()) topBar->Model().DamageEffect.SetValue(false);
    if (healthBar) {
        healthBar->SetValue(0);
        healthBar->Object().SetActive(false);
    }
    SlowMotionManager::RestorePhysicsStep();
    IndicatorManager::Instance()->listReset = true;

    EnemyManager& waves = *EnemyManager::Instance();
    // Whether he was listed matters when the list is empty. The last listed soldier ends the wave,
    // but something unlisted that dies after him erases nothing and must not end it again.
    const bool wasListed = std::erase(waves.enemyList, Ref(Object())) > 0;
    if (waves.enemyList.empty()) {
        if (wasListed) waves.EnemyDead(kSecondsToWalkOn);
    } else if (const auto group = CameraManager::Instance()->CoverTargetGroup) {
        // While enemies remain, the view returns to the cover group, if there is one.
        PlayerController::Instance()->lookTarget = group->Object();
    }
}

void DamageManager::RagdollBodiesIsKinematic(bool activate) {
    for (const Ref<Rigidbody> body : m_ragdollBodies) {
        if (!body) continue;
        body->SetKinematic(activate);
        if (!activate) body->SetUseGravity(true);

        SceneObject& limb = body->Object();
        // Clearing the tag below marks a limb as done, so a second call does not push it again. A
        // limb that had no tag to begin with gets no push.
        if (!m_isDead || limb.HasTag(SceneObject::kUntagged)) continue;
        // The integer range leaves out its upper end, hence the + 1: the divider is 7, 8 or 9. A
        // blow of 72 gives a limb between 8 and about 10.3.
        const auto divider = static_cast<float>(Random::Range(kLeastBlowDivider, kMostBlowDivider + 1));
        body->AddForce(hitvelocity / divider, engine::ForceMode::Impulse);
        // Dead limbs move to the layer that raycasts skip by default, so they do not block aim at
        // the living.
        limb.SetLayer(engine::kIgnoreRaycastLayer);
        limb.SetTag(SceneObject::kUntagged);
    }
}

// Walks both hierarchies together and pairs children by name; a child of `dst` without a namesake
// is skipped with everything below it. The pose is copied only when the soldier's `currentAnim` is
// "EnemyLookAround"; otherwise the body keeps its own.
void DamageManager::CopyTransformsRecurse(SceneObject& src, SceneObject& dst) {
    if (m_soldier && m_soldier->currentAnim == "EnemyLookAround") dst.SetPose(src.Position(), src.Rotation());
    // A copy is needed, as the loop hangs effects under `dst` and so changes its list of children.
    for (const Ref<SceneObject> child : dst.ChildrenCopy()) {
        const Ref<SceneObject> original = src.FindChild(child->Name());
        if (!original) continue;
        if (const auto effect = src.FindChild("FX")) effect->SetParent(dst);
        CopyTransformsRecurse(*original, *child);
    }

    // Only the limb named like the object that was hit gets the full velocity, undivided, and
    // draws the action camera.
    if (!hitobject || hitobject->Name() != dst.Name()) return;
    if (const auto camera = CombatKit::Get().ActionCam) camera->ObjectLookAt = dst;
    if (const auto body = dst.GetComponent<Rigidbody>()) body->AddForce(hitvelocity, engine::ForceMode::Impulse);
}

Ref<SceneObject> DamageManager::FindChildWithTag(const SceneObject& parent, std::string_view tag) {
    for (SceneObject* child : parent.Children()) {
        if (child->HasTag(tag)) return child;
        if (const auto found = FindChildWithTag(*child, tag)) return found;
    }
    return {};
}

}  // namespace game
