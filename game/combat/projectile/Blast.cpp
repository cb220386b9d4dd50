/*
 * Applies a rocket's explosion to each collider on its blast list. Detonate spawns the effect,
 * filters the list and then walks it twice, first dealing damage and then throwing, because the
 * second pass reads the hit points that the first has left. What has no damage keeper above it
 * counts as scenery: it is flung, moved under the level object and dressed with debris, and a tank
 * is first taken apart. The spawned effects and the wrecks are recorded with the GameManager.
 * CleanUp uses no member of the blast, so it can finish after the blast object is gone.
 */
#include "game/combat/projectile/Blast.h"

#include "engine/animation/rig/AimSolvers.h"
#include "engine/audio/AudioSource.h"
#include "engine/path/PathMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/Tags.h"
#include "game/combat/hazards/ExplosionObjects.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/combat/receivers/Hit_Vehicle.h"
#include "game/combat/receivers/SoldierReceivers.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/flight/FlightAI.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/tanks/TankController.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/enemies/waves/EnemySpawner.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/feedback/HitObjectManager.h"
#include "game/flow/hud/DistanceGUIManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/utilities/ObjectPool.h"

#include <ranges>

namespace game {
namespace {

using engine::Collider;
using engine::Rigidbody;
using Flight::FlightAI;
using Managers::GameManager;
using Managers::LevelManager;

constexpr int kDamage = 1000;
// Multiplied by a mass, this makes the push independent of weight: a mass of 4 gets a force of
// 1000 and a mass of 40 gets 10000, the same acceleration at the same distance.
constexpr float kForcePerMass = 250;
constexpr float kForceRadius = 15;
constexpr float kLift = 100;
constexpr int kMostDebrisPairs = 2;
constexpr std::array kDebrisEffects{2, 3};
constexpr float kDebrisSpread = 2;
constexpr float kShakeSeconds = 0.7f;
constexpr float kTrailSeconds = 1.5f;
constexpr float kSecondsToWake = 1;

SceneObject& SpawnEffect(const Template& effect, Vec3 position, Vec3 up, Ref<SceneObject> parent = {}) {
    SceneObject& spawned =
        ObjectPoolExtensions::Spawn(effect, position, engine::FromToRotation(engine::kUp, up), parent);
    GameManager::Instance()->fxs.emplace_back(spawned);
    return spawned;
}

void Ground(FlightAI& aircraft) {
    aircraft.Object().SetParent(LevelManager::LevelObject());
    aircraft.AirInfo.mode = FlightAI::Mode::EngineOff;
    aircraft.targetSet.TargetTag.clear();
    aircraft.SetEnabled(false);
    if (const auto body = aircraft.GetComponent<Rigidbody>()) body->SetUseGravity(true);
}

// The enemy list can hold empty references, so each is tested before its parents are searched.
// Enemies that belong to no aircraft are passed over here.
void AlertSurvivors() {
    const auto& enemies = EnemyManager::Instance()->enemyList;
    if (!enemies.empty()) DamageManager::EnemysEvent(kSecondsToWake);
    for (const Ref<SceneObject> enemy : enemies) {
        const auto aircraft = enemy ? enemy->GetComponentInParent<FlightAI>() : Ref<FlightAI>();
        if (!aircraft) continue;
        aircraft->targetSet.TargetTag = Tags::kPlayer;
        aircraft->TargetInfo.targetType = FlightAI::TargetType::Static;
    }
}

// A clip on the alert source keeps the alarm from being started again. The level manager and the
// current level must both allow it.
void SoundAlarmOnce() {
    const LevelManager& levels = *LevelManager::Instance();
    AudioManager& audio = *AudioManager::Instance();
    if (levels.alertSound && levels.CurrentLevel->AlertSound && !audio._alertAuidoSource->Clip()) audio.AlertSound();
}

}  // namespace

Blast::Blast(AsBullet& rocket, bool withDebris)
    : m_rocket(rocket),
      m_center(rocket.Object().Position()),
      m_effects(HitObjectManager::Instance()->ObjectTypeFx(HitObjectType::Explosion)),
      m_debrisPairsLeft(withDebris ? kMostDebrisPairs : 0) {}

void Blast::ShakeView() {
    CameraManager& director = *CameraManager::Instance();
    if (director.AimIK) director.AimIK->SetEnabled(false);
    if (director.LookAtIK) director.LookAtIK->SetEnabled(false);
    director.ShakeCamera(kShakeSeconds, 1, 1);
}

void Blast::Detonate(int effect) {
    SpawnEffect(m_effects.at(effect), m_center, m_rocket.hit.normal);
    // The filter works on a copy, so the rocket's own list stays whole. A projectile without a
    // list must not come here, as value() throws for it, and at() throws for an effect index
    // outside the list.
    std::vector<Ref<Collider>> reached = m_rocket.Colliders.value();
    std::erase_if(reached, [this](Ref<Collider> collider) {
        return !collider || !collider->Object().IsActive() || collider->Object().HasTag(Tags::kPlayer) ||
               collider->Object().IsUnder(m_rocket.Object());
    });
    // All damage comes before any throw. A limb may stand in the list ahead of the collider
    // through which its soldier is damaged; in a single pass it would still find him alive and
    // stay unthrown.
    for (const Ref<Collider> collider : reached) Damage(*collider);
    for (const Ref<Collider> collider : reached) Throw(*collider);
    AlertSurvivors();
}

void Blast::Damage(Collider& collider) const {
    if (collider.GetComponent<ExplosionObjects>()) Managers::UIManager::Instance()->isExplosionHappened = true;
    // The keeper is sought at this collider or below it, whereas Throw looks at it or above. A
    // limb beneath the keeper therefore deals no damage of its own but can still be thrown.
    const auto keeper = collider.GetComponentInChildren<DamageManager>();
    if (!keeper) return;
    const Vec3 position = collider.Object().Position();
    const Vec3 toss = engine::kUp * static_cast<float>(Random::Range(300, 550));
    if (!keeper->ApplyDamage(kDamage, toss, m_rocket.Object(), glm::distance(m_center, position))) return;

    // The icon shows the distance from the firing point, while the damage was reckoned with the
    // distance from the blast's centre.
    DistanceGUIManager::distanceGUI()->ShowIcon(DistanceGUIManager::IconState::Explosion,
                                                glm::distance(m_rocket.pointShoot, position));
    if (const auto head = collider.GetComponentInChildren<Hit_Head>()) {
        head->ShowHitParticles(head->Object().Position(), m_rocket.hit.normal, collider.Object());
    }
}

void Blast::Throw(Collider& collider) {
    const auto keeper = collider.GetComponentInParent<DamageManager>();
    const auto body = collider.GetComponent<Rigidbody>();
    // Looked up before anything is wrecked: WreckScenery moves the object under the level, and a
    // search from there would no longer find an aircraft among its former parents.
    const auto aircraft = collider.GetComponentInParent<FlightAI>();
    if (!keeper) {
        WreckScenery(collider);
    } else if (body && keeper->hp <= 0) {  // a limb at the blast's rim stays on a soldier who lives
        collider.SetTrigger(false);
        Fling(*body, static_cast<float>(m_rocket.Damage));
    }
    if (aircraft) Ground(*aircraft);
}

void Blast::WreckScenery(Collider& collider) {
    // The mover and the vehicle are dealt with before the test for a body, so a collider without
    // one still stops its mover and counts its vehicle as destroyed.
    if (const auto mover = collider.GetComponentInParent<engine::PathMover>()) mover->Stop();
    if (const auto vehicle = collider.GetComponentInParent<Hit_Vehicle>()) vehicle->CountAsDestroyed();
    const auto body = collider.GetComponent<Rigidbody>();
    if (!body) return;

    SceneObject& wreck = collider.Object();
    collider.SetTrigger(false);
    // Must come before the wreck changes its parent, since DestroyTank reaches the other parts
    // through the hull's parent.
    if (wreck.HasTag(Tags::kTank)) DestroyTank(*body);
    if (const auto turret = wreck.GetComponent<TankController>()) turret->Dead(0);
    Fling(*body, body->Mass() * kForcePerMass);
    wreck.SetParent(LevelManager::LevelObject());
    ScatterDebris(wreck);
    GameManager::Instance()->explodedObj.emplace_back(wreck);
}

void Blast::DestroyTank(Rigidbody& hull) const {
    const Ref<SceneObject> tank = hull.Object().Parent();
    if (!tank || tank == LevelManager::LevelObject())
        return;  // a wreck, which an earlier blast has taken from its parts
    // The crew is gathered before the parts are moved out, because a later search below the tank
    // would miss those who sit under a moved part.
    const auto crew = tank->GetComponentsInChildren<EnemySpawner>();
    // Works on a copy of the children, since moving a part to the level changes the tank's own
    // list during the loop.
    for (const auto parts = tank->ChildrenCopy(); const Ref<SceneObject> part : std::views::reverse(parts)) {
        if (const auto turret = part->GetComponent<TankController>()) turret->Dead(0);
        const auto body = part->GetComponent<Rigidbody>();
        // The hull is skipped because WreckScenery flings it afterwards. Parts that are already
        // dynamic stay where they are.
        if (!body || body == hull || !body->IsKinematic()) continue;
        if (const auto collider = part->GetComponent<Collider>()) collider->SetTrigger(false);
        // The force comes from the hull's mass, not the part's, so light parts fly faster: with a
        // hull of 40, a part of 4 also gets 10000.
        Fling(*body, hull.Mass() * kForcePerMass);
        part->SetParent(LevelManager::LevelObject());
    }
    for (const Ref<EnemySpawner> spawner : crew) {
        if (const auto member = spawner->GetComponentInChildren<Hit_Body>()) member->OnHit(m_rocket.hit, m_rocket);
    }
}

void Blast::Fling(Rigidbody& body, float force) const {
    // A kinematic body does not respond to forces, so this has to come first.
    body.SetKinematic(false);
    body.AddExplosionForce(force, m_center, kForceRadius, kLift);
}

void Blast::ScatterDebris(SceneObject& wreck) {
    // The allowance is for the whole blast. With debris on, the first two wrecks get both effects
    // and a third gets none.
    if (m_debrisPairsLeft == 0) return;
    --m_debrisPairsLeft;
    const Vec3 position = wreck.Position() + Random::InsideUnitSphere() * kDebrisSpread;
    const Vec3 scale(Random::Range(0.5f, 1.0f));
    for (const int effect : kDebrisEffects)
        SpawnEffect(m_effects.at(effect), position, wreck.Position(), wreck).SetLocalScale(scale);
}

engine::Routine Blast::CleanUp(Ref<SceneObject> rocket, Ref<SceneObject> trail) {
    co_await engine::NextFrame();
    // The trail is freed from the rocket first, or it would vanish with it. Both references are
    // held by value, so they last across the wait.
    if (trail) trail->SetParent(LevelManager::LevelObject());
    SoundAlarmOnce();
    engine::Destroy(trail, kTrailSeconds);
    engine::Destroy(rocket);
}

}  // namespace game
