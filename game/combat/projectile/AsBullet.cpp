/*
 * Flies a projectile from launch to impact and passes its hits on. Start casts a first ray and, if
 * that accepts nothing, looks ahead for a target to show the action camera; after that FixedUpdate
 * tests the stretch covered in each physics step. Both go through RayShoot, which filters hits in
 * Accepts and delivers them in Strike, and HandToReceiver then detonates the projectile and tells
 * the receiver. Update runs beside this, opening the impact view and ending a flight that has met
 * nothing. The list of colliders already hit and the stop flag are shared along the way.
 */
#include "game/combat/projectile/AsBullet.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBodies.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/path/PathMover.h"
#include "engine/path/WaypointPath.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/drawables/LineRenderer.h"
#include "engine/scene/Application.h"
#include "game/combat/Tags.h"
#include "game/combat/actioncam/AsActionCamera.h"
#include "game/combat/avatar/FPSController.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/hazards/ExplosionObjects.h"
#include "game/combat/projectile/Blast.h"
#include "game/combat/projectile/CombatKit.h"
#include "game/combat/receivers/Hit_Ally.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/enemies/tanks/TankController.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/enemies/waves/EnemySpawner.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/utilities/Latest.h"

namespace game {
namespace {

using engine::Physics;
using engine::RaycastHit;
using Managers::LevelManager;
using GameState = CameraManager::GameState;

/// The cosine of the widest angle from the launch direction at which a hit counts.
constexpr float kWidestHit = 0.5f;
// A floor for the length tested in a physics step, so that a projectile that has hardly moved
// still tests the space around it.
constexpr float kShortestRay = 0.2f;
/// Passing this near wakes an enemy.
constexpr float kAlarmRadius = 2.5f;
constexpr int kRandomDollyPaths = 5;

constexpr float kLookAhead = 300;
constexpr float kLookAheadRadius = 20;
constexpr float kImpactViewDistance = 8;
/// In real time.
constexpr float kFlightWindow = 1.2f;
constexpr float kSecondsToFadeAway = 2;

constexpr float kSecondsToLeaveAim = 0.8f;

/// The deaths credited to the latest projectile, kept beyond its own life.
struct KillTally {
    int hitcount = 0;
};

bool HasAnyTag(const SceneObject& object, const std::vector<std::string>& tags) {
    return std::ranges::count(tags, object.Tag()) > 0;
}

SceneObject& CreateMarker(std::string name, Vec3 position) {
    // Longer than the 2 seconds of the retreat that uses the markers, so they outlast it when it
    // starts promptly.
    constexpr float kMarkerSeconds = 5;
    SceneObject& marker = SceneObject::Create(std::move(name), LevelManager::LevelObject());
    marker.SetPosition(position);
    engine::Destroy(marker, kMarkerSeconds);
    return marker;
}

/// Watches the impact from behind the rocket, and backs away from it.
void ShowImpactView(Vec3 rocket, Vec3 impact) {
    constexpr float kStartDistance = 30;
    constexpr Vec3 kRetreat{0, 30, -100};
    constexpr float kRetreatSeconds = 2;
    const Ref<SceneObject> lookAt = CreateMarker("LookAtObject", impact);
    // The view starts on the rocket's side of the impact: with the impact at the origin and the
    // rocket 8 units along X, the marker stands at 30 along X.
    const Ref<SceneObject> follow =
        CreateMarker("FollowObject", impact + engine::Normalized(rocket - impact) * kStartDistance);
    // The callback turns kRetreat from the marker's own axes into the world's, so the marker has
    // to face the impact first. Only then does -100 mean straight away from it.
    follow->LookAt(impact);
    CameraManager::Instance()->SetGameState(GameState::BazookaHitCam, [=] {
        // The marker removes itself after a few seconds and may be gone when the camera calls
        // back.
        if (!follow) return;
        CameraManager& director = *CameraManager::Instance();
        director.activeCamera->follow = follow;
        director.activeCamera->lookAt = lookAt;
        const Vec3 end = follow->Position() + follow->TransformDirection(kRetreat);
        // Runs on the camera manager, because the rocket may be destroyed before the retreat is
        // over.
        director.StartRoutine(AsBullet::MoveAndRotateFollow(follow, end, kRetreatSeconds));
    });
}

/// The rocket's dolly view keeps up with it, however its camera was set up.
void TrackRocketWithoutLag() {
    const CameraManager::StateCameraPair* view = CameraManager::Instance()->FindRecord(GameState::BulletFollow1);
    const auto dolly = view && view->camera ? view->camera->GetComponent<engine::TrackedDolly>() : nullptr;
    if (dolly) dolly->damping = engine::kZero;
}

}  // namespace

void AsBullet::Describe(engine::Fields<AsBullet>& fields) {
    fields.Add("ammoType", &AsBullet::ammoType);
    fields.Add("Homing", &AsBullet::Homing);
    fields.Add("Damage", &AsBullet::Damage);
    fields.Add("HitForce", &AsBullet::HitForce);
    fields.Add("MuzzleVelocity", &AsBullet::MuzzleVelocity);
    fields.Add("FirstRaylength", &AsBullet::FirstRaylength);
    fields.Add("DetectorLength", &AsBullet::DetectorLength);
    fields.Add("IgnoreTag", &AsBullet::IgnoreTag);
    fields.Add("AllyTag", &AsBullet::AllyTag);
    fields.Add("DamageMethodName", &AsBullet::DamageMethodName);
    fields.Add("DoHitMethodName", &AsBullet::DoHitMethodName);
    fields.Add("lineRenderer", &AsBullet::lineRenderer);
    fields.Add("rotationObject", &AsBullet::rotationObject);
    fields.Add("trailEffect", &AsBullet::trailEffect);
    fields.Add("rocketTrail", &AsBullet::rocketTrail);
    fields.Add("bulletAudioSource", &AsBullet::bulletAudioSource);
    fields.Add("bulletAudioSource2", &AsBullet::bulletAudioSource2);
    fields.Add("cameraSmoothPaths", &AsBullet::cameraSmoothPaths);
    fields.Add("iceMaterial", &AsBullet::iceMaterial);
    fields.Add("playExplosionSounds", &AsBullet::playExplosionSounds);
}

Ref<AsBullet> AsBullet::Instance() {
    return Latest<AsBullet>::Get();
}

void AsBullet::CountKill() {
    // Before the first shot of the run nothing is credited.
    if (KillTally* tally = PerRun<KillTally>::Peek()) --tally->hitcount;
}

int AsBullet::hitcount() {
    const KillTally* tally = PerRun<KillTally>::Peek();
    return tally ? tally->hitcount : 0;
}

void AsBullet::Awake() {
    const CombatKit& kit = CombatKit::Get();
    if (kit.Environment) m_windSpeed = kit.Environment->WindSpeed;
    if (kit.ActionCam) m_actionPreset = kit.ActionCam->GetPresets();
    if (m_actionPreset) m_actionPreset->Shoot(Object());
    m_body = GetComponent<engine::Rigidbody>();
    m_timeCount = Time::Real();
    Object().SetParent(LevelManager::LevelObject());
    // Lets OnDestroy tell the end of the level from the end of a flight, so that it neither sends
    // the avatar to cover nor calls OnAmmoExplode while the level is taken down.
    LevelManager::LevelDisposing().Add(this, [this] { m_goesWithLevel = true; });
}

void AsBullet::Start() {
    // This trigger is what makes OnTriggerEnter wake those whom the projectile merely passes.
    Object().AddComponent<engine::SphereCollider>([](engine::SphereCollider& alarm) {
        alarm.SetRadius(kAlarmRadius);
        alarm.SetTrigger(true);
    });
    Models::PlayerData::ISBulletHitted.Set(false);
    Latest<AsBullet>::Set(this);
    PerRun<KillTally>::Get().hitcount = 0;
    // pointShoot stays at the muzzle, since Accepts measures the angle of every hit from there,
    // while m_latestPosition moves on with each physics step.
    pointShoot = m_latestPosition = Object().Position();
    m_initialDirection = Object().Forward();
    for (const auto source : {bulletAudioSource, bulletAudioSource2}) AudioManager::Instance()->Register(source);

    // A hit on the first ray makes the look ahead needless. Otherwise a projectile with gravity is
    // followed along its curve, and one without it along a straight line.
    if (!RayShoot(ForwardRay(), FirstRaylength)) m_body->UsesGravity() ? PredictTrajectory() : DetectFirstTarget();
    TrackRocketWithoutLag();
    BulletVelocity(MuzzleVelocity);
    // A sniper round is not left to fly: it is gone after one physics step, whether or not the
    // first ray met anything.
    if (ammoType == AmmoType::Sniper) engine::Destroy(Object(), Time::FixedStep());
}

void AsBullet::OnDestroy() {
    if (engine::Application::IsQuitting() || !AudioManager::Instance()) return;
    for (const auto source : {bulletAudioSource, bulletAudioSource2}) AudioManager::Instance()->Unregister(source);
    if (m_goesWithLevel) return;
    if (ammoType == AmmoType::Rocket) PlayerController::Instance()->ReturnToCover();
    // Called however the flight ends, be it by a hit, by Stop or by giving up, and not only after
    // a detonation.
    if (OnAmmoExplode) OnAmmoExplode();
}

void AsBullet::BulletVelocity(float speed) {
    m_initialVelocity = Object().Forward() * speed;
    m_body->SetVelocity(m_initialVelocity);
}

void AsBullet::setDollyPath(int index) {
    // Index 0 picks a path at random and the others count from 1, so 3 takes the element at 2. The
    // list has to hold the chosen path, since at() throws otherwise.
    dollyPath = cameraSmoothPaths.at(index == 0 ? Random::Range(0, kRandomDollyPaths) : index - 1);
}

std::vector<Ref<SceneObject>> AsBullet::DrawnParts() const {
    std::vector<Ref<SceneObject>> parts{trailEffect, rocketTrail};
    if (rotationObject) parts.emplace_back(&rotationObject->Object());
    return parts;
}

void AsBullet::StickAt(Vec3 position) {
    // A kinematic body also tells HasFlownPast that the flight is over, so a projectile that
    // sticks somewhere is not given up as a miss.
    m_body->SetKinematic(true);
    Object().SetPosition(position);
    if (const auto spinner = GetComponentInChildren<AsRotation>()) spinner->SetEnabled(false);
    if (trailEffect) trailEffect->SetActive(false);
    if (const auto collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

void AsBullet::Stop() {
    // Ends the loop in RayShoot at once, whenever the component itself goes. Only the component is
    // destroyed; its object stays in the scene.
    m_stopped = true;
    engine::Destroy(*this);
}

void AsBullet::ExplosionArrowExplode(int explosiontype, bool showFXs) {
    // A projectile detonates once. If Colliders is not set, the view still shakes but m_exploded
    // stays false, so a later call can still detonate.
    if (m_exploded) return;
    Blast::ShakeView();
    if (!Colliders) return;
    // Set before the blast, so that a call the blast itself leads to ends at the first line.
    m_exploded = true;
    Blast(*this, showFXs).Detonate(explosiontype);
    // On the avatar, since a hit on armour takes this component away.
    PlayerController::Instance()->StartRoutine(Blast::CleanUp(Object(), rocketTrail));
}

// Only moves the object and does not turn it, despite the name. The object has to exist when the
// routine starts, but may be destroyed while it runs.
engine::Routine AsBullet::MoveAndRotateFollow(Ref<SceneObject> object, Vec3 target, float moveTime) {
    const Vec3 start = object->Position();
    for (float elapsed = 0; object && elapsed < moveTime; elapsed += Time::Delta()) {
        // The share runs from 0 to just under 1: after 0.5 of 2 seconds the object has covered a
        // quarter of the way.
        object->SetPosition(engine::Lerp(start, target, elapsed / moveTime));
        co_await engine::NextFrame();
    }
    // The loop ends short of the full share, so this puts the object exactly on the target. A
    // moveTime of 0 skips the loop and jumps straight here.
    if (object) object->SetPosition(target);
}

// Only the action camera is told. Unlike LockOnto, this leaves the homing target as it is.
void AsBullet::DetectFirstTarget() {
    if (!m_actionPreset) return;
    for (const RaycastHit& found : Physics::RaycastAll(ForwardRay(), DetectorLength)) {
        const auto receiver = found.collider->GetComponent<AsBulletHiter>();
        if (receiver && receiver->HasAction && !HasAnyTag(receiver->Object(), IgnoreTag)) {
            ReportToActionCamera(*receiver, found.point);
        }
    }
}

// Each step covers about one unit of the flight.
void AsBullet::PredictTrajectory() {
    // A projectile at rest has no path to follow, and its speed is the divisor below.
    if (m_initialVelocity == engine::kZero) return;
    const Vec3 gravity = Physics::Gravity();
    // At a launch speed of 50 a step lasts 0.02 seconds, which is one unit of travel.
    // DetectorLength thus serves as the number of steps as well as a distance.
    const float step = 1 / glm::length(m_initialVelocity);
    Vec3 position = pointShoot;
    Vec3 velocity = m_initialVelocity;
    for (int left = static_cast<int>(DetectorLength); left > 0; --left) {
        const Vec3 travel = velocity * step + gravity * (step * step / 2);
        for (const RaycastHit& found : Physics::RaycastAll({position, travel}, 1)) {
            if (LockOnto(found)) return;
        }
        position += travel;
        velocity += (gravity + m_windSpeed) * step;
    }
}

// The result says whether the action camera was told, which is what ends the search along the
// curve. The target is locked even when the answer is false.
bool AsBullet::LockOnto(const RaycastHit& found) {
    const auto receiver = found.collider->GetComponent<AsBulletHiter>();
    if (!receiver || !receiver->HasAction) return false;
    m_targetLocked = receiver->Object();
    // Keeps homing on the spot that was found and not on the object's origin: a point 1.5 above
    // the origin stays 1.5 above it wherever the target moves.
    m_targetLockedOffset = found.point - m_targetLocked->Position();
    return ReportToActionCamera(*receiver, found.point);
}

bool AsBullet::ReportToActionCamera(AsBulletHiter& receiver, Vec3 point) {
    if (!m_actionPreset) return false;
    m_actionPreset->BaseDistance = receiver.BaseActionDistance;
    m_actionPreset->FirstDetected(*this, receiver, point);
    return true;
}

void AsBullet::FixedUpdate() {
    const Vec3 position = Object().Position();
    if (Homing && m_targetLocked) {
        // Homing changes the direction alone; the speed is set to MuzzleVelocity each time. Strike
        // clears the lock, so the first accepted hit ends the steering.
        m_body->SetVelocity(engine::Normalized(m_targetLocked->Position() + m_targetLockedOffset - position) *
                            MuzzleVelocity);
    }
    if (isHited) return SetEnabled(false);

    // Measured here and not by the frame, so that a change of the step's length leaves no stretch untested.
    const float flown = std::max(glm::distance(std::exchange(m_latestPosition, position), position), kShortestRay);
    const Vec3 direction = engine::Normalized(m_body->Velocity());
    // The ray looks back over the stretch just flown and ends at the present position. After 1
    // unit of flight it starts 1 unit behind, so a thin object passed between two steps is still
    // met.
    RayShoot({position - direction * flown, direction}, flown);
}

// Goes on after a hit, so one projectile can strike several things on the same ray. The result
// says whether at least one hit was accepted.
bool AsBullet::RayShoot(engine::Ray ray, float length) {
    DrawRay(ray, length);
    bool accepted = false;
    for (const RaycastHit& met : Physics::RaycastAll(ray, length, kIgnoreWalkThru)) {
        // What lies behind the armour is not reached.
        if (m_stopped) break;
        if (!Accepts(met)) continue;
        Strike(met, ray.direction);
        accepted = true;
    }
    return accepted;
}

void AsBullet::DrawRay(engine::Ray ray, float length) const {
    constexpr float kLineSeconds = 3;
    if (!lineRenderer) return;
    SceneObject& line = engine::Instantiate(lineRenderer, ray.origin, engine::kIdentity);
    line.GetComponent<engine::LineRenderer>()->positions = {ray.origin, ray.PointAt(length)};
    engine::Destroy(line, kLineSeconds);
}

bool AsBullet::Accepts(const RaycastHit& met) {
    // The angle is taken from the muzzle, not from the present position. A hit straight ahead
    // gives 1, one at 60 degrees gives 0.5 and is already refused, and one behind the muzzle is
    // negative.
    if (!met.collider || glm::dot(engine::Normalized(met.point - pointShoot), m_initialDirection) <= kWidestHit)
        return false;
    const SceneObject& object = met.collider->Object();
    if (HasAnyTag(object, AllyTag)) {
        // The damage is gone for the rest of the flight, not just for this hit. The ally test
        // stands before the ignore test, so an ally whose tag is also ignored still counts.
        Damage = 0;
        // An ally's own receiver ends the level with the reason, which a bare report before it would leave unsaid.
        if (!object.GetComponent<Hit_Ally>()) LevelManager::Instance()->CurrentLevel->LevelCompleteState(false);
    }
    // The rays of successive steps can overlap, as each has a least length, so a collider that has
    // been struck before is refused here.
    if (HasAnyTag(object, IgnoreTag) || &object == &Object() || std::ranges::count(m_hittedList, met.collider) > 0)
        return false;
    m_hittedList.push_back(met.collider);
    return true;
}

void AsBullet::Strike(const RaycastHit& met, Vec3 direction) {
    hit = met;
    // Cleared for every accepted hit, even one that no receiver takes.
    m_targetLocked = {};
    SceneObject& object = met.collider->Object();
    if (const auto body = object.GetComponent<engine::Rigidbody>()) {
        body->AddForce(direction * static_cast<float>(HitForce) * Time::Delta());
    }
    // The answer may name another collider than the one the ray met; hit then describes that one,
    // and its receiver is told. Without an answer only the two messages below go out.
    if (const auto taken = AsBulletHiter::Reaching(met, direction)) {
        hit = *taken;
        // A limb that takes the hit on its outline takes no second one from this projectile.
        if (taken->collider != met.collider) m_hittedList.push_back(taken->collider);
        HandToReceiver(*taken->collider->GetComponent<AsBulletHiter>());
    }
    // The damage goes to the object the ray met, even if a receiver on another collider took the
    // hit. It is read after the receiver has been told.
    object.SendMessageUpwards(DamageMethodName, static_cast<float>(Damage));
    Object().SendMessageUpwards(DoHitMethodName);
}

void AsBullet::HandToReceiver(AsBulletHiter& receiver) {
    const int explosion = receiver.Object().HasTag(Tags::kHuman) ? 1 : 0;
    // The order depends on the ammunition. A rocket tells the receiver first, then detonates, and
    // leaves its removal to the clean-up routine that was given its object. Anything else
    // detonates first, sets off an explosive receiver, and only then reports the hit and is
    // destroyed.
    if (ammoType == AmmoType::Rocket) {
        receiver.OnHit(hit, *this);
        if (bulletAudioSource) bulletAudioSource->Stop();
        ExplosionArrowExplode(explosion, true);
        PlayerController& avatar = *PlayerController::Instance();
        avatar.StartRoutine(avatar.OpenTpsShot(kSecondsToLeaveAim));
    } else {
        ExplosionArrowExplode(explosion, true);
        if (const auto explosive = receiver.GetComponent<ExplosionObjects>()) explosive->Explode(*this);
        receiver.OnHit(hit, *this);
        engine::Destroy(Object());
    }
}

void AsBullet::Update() {
    WatchForImpact();
    if (!m_givenUp && HasFlownPast()) GiveUpFlight();
}

void AsBullet::WatchForImpact() {
    if (m_bazookaHitted || CameraManager::Instance()->currentGameState != GameState::BulletFollow1) return;
    if (EnemyManager::Instance()->enemyList.empty()) return;
    const std::optional<RaycastHit> ahead = Physics::Raycast(ForwardRay(), kImpactViewDistance);
    // Stays false while nothing is near, so the look ahead is repeated every frame, and the impact
    // view opens once.
    m_bazookaHitted = ahead.has_value();
    if (ahead) ShowImpactView(Object().Position(), ahead->point);
}

bool AsBullet::HasFlownPast() {
    // These cheap tests stand first, so the sphere cast and the search through the scene are not
    // reached early in the flight or after the projectile has stuck.
    if (Time::Real() - m_timeCount <= kFlightWindow || m_body->IsKinematic()) return false;
    const GameState view = CameraManager::Instance()->currentGameState;
    const bool followed = view == GameState::BulletFollow1 || view == GameState::BulletFollow2;
    // As long as the camera follows and something lies ahead, the window starts afresh, which
    // gives the flight another 1.2 seconds each time.
    if (followed && Physics::SphereCast(ForwardRay(), kLookAheadRadius, kLookAhead)) {
        m_timeCount = Time::Real();
        return false;
    }
    const auto soldier = engine::FindOfType<EnemyAdvancedContoller>();
    const bool heldByWave = soldier && soldier->enemySpawner && soldier->enemySpawner->isFollow;
    // In any view but BulletFollow1 the flight is over at this point. In that view a spawner with
    // isFollow set keeps it going.
    return view != GameState::BulletFollow1 || !heldByWave;
}

void AsBullet::GiveUpFlight() {
    // The projectile lives on for 2 seconds, and without this flag Update would repeat the reset
    // in every frame of them.
    m_givenUp = true;
    const EnemyManager& waves = *EnemyManager::Instance();
    for (const auto mover : waves.EnemyComponents<engine::PathMover>()) mover->SetSpeed(1);
    for (const auto soldier : waves.EnemyComponents<EnemyAdvancedContoller>()) soldier->AnimSpeed(1);
    if (ammoType == AmmoType::Rocket) FPSController::Instance()->FpsControllerReset();
    // When the time is up OnDestroy runs as after a hit, so a rocket sends the avatar back to
    // cover only then.
    engine::Destroy(Object(), kSecondsToFadeAway);
}

void AsBullet::OnTriggerEnter(engine::Collider& other) {
    constexpr float kSecondsToWake = 1;
    constexpr float kSecondsToWakeArmored = 5;
    // Both are sought through the parents, since the collider met may belong to a limb or to a
    // part of the tank.
    const auto tank = other.GetComponentInParent<TankController>();
    const auto keeper = other.GetComponentInParent<DamageManager>();
    if (tank) tank->TankEvent(kSecondsToWake);
    if (keeper) {
        const auto soldier = other.GetComponentInParent<EnemyAdvancedContoller>();
        // A keeper without a soldier's controller counts as unarmoured and gets the delay of 1
        // second; an armoured enemy gets 5.
        const bool armored = soldier && soldier->enemyType == EnemyType::ArmoredEnemy;
        // The call is static and is not told whom the projectile passed; only the delay depends on
        // him.
        DamageManager::EnemysEvent(armored ? kSecondsToWakeArmored : kSecondsToWake);
    }
    if (tank || keeper) GetComponent<engine::Collider>()->SetEnabled(false);
}

}  // namespace game
