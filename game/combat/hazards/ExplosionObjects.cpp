/*
 * Sets off explosive props and helicopter parts when a projectile calls Explode, which acts once
 * per object. The tag picks the branch: a helicopter is torn into loose bodies, while a prop plays
 * its sound, deals damage and throws what lies around it through a Shockwave. After either branch
 * a sphere cast downwards hands the same bullet to the soldiers it meets. FixedUpdate keeps a
 * measured speed for the wreck to inherit, and the pooled detonation effect goes back by its timer
 * or when the object is destroyed.
 */
#include "game/combat/hazards/ExplosionObjects.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Application.h"
#include "game/combat/Tags.h"
#include "game/combat/hazards/Shockwave.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/combat/receivers/Hit_Vehicle.h"
#include "game/combat/receivers/SoldierReceivers.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/cameras/SlowMotionManager.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/enemies/waves/EnemySpawner.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/feedback/VibrationManager.h"
#include "game/flow/hud/DistanceGUIManager.h"
#include "game/flow/hud/TargetUIManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/utilities/ObjectPool.h"

namespace game {
namespace {

using Managers::LevelManager;

constexpr float kDetonationSeconds = 2.5f;
constexpr float kPropSeconds = 6;
constexpr float kHelicopterEffectSeconds = 10;
constexpr int kDamagePerPower = 2;

// Out from under whatever is thrown. One who rides would be left standing in the air.
void MoveSoldiersToLevel() {
    for (const auto soldier : EnemyManager::Instance()->SoldiersOnFoot()) {
        soldier->Object().SetParent(LevelManager::LevelObject());
    }
}

// Seen for a moment from the follow camera. The rifle that set it off then has its aim back, as after any of its
// shots that leaves it rounds; the walk to the next cover, when the blast ended the wave, keeps the view.
void WatchDetonation() {
    using GameState = CameraManager::GameState;
    constexpr float kSecondsWatched = 0.3f;
    CameraManager::Instance()->SetGameState(GameState::BulletFollow2, {}, [] {
        if (GunHandle::Instance()->SelectedGun().Clip <= 0) return;
        CameraManager::Instance()->OpenCam(GameState::PlayerFPS, kSecondsWatched, false);
    });
}

}  // namespace

void ExplosionMulti::Start() {
    AudioManager::Instance()->Register(GetComponent<engine::AudioSource>());
}

void ExplosionMulti::Silence() {
    AudioManager::Instance()->Stop(GetComponent<engine::AudioSource>());
}

void ExplosionObjects::Describe(engine::Fields<ExplosionObjects>& fields) {
    fields.Extends<AsBulletHiter>();
    fields.Add("explosionEffects", &ExplosionObjects::explosionEffects);
    fields.Add("explosionFX", &ExplosionObjects::explosionFX);
    fields.Add("explosionPos", &ExplosionObjects::explosionPos);
    fields.Add("radius", &ExplosionObjects::radius);
    fields.Add("radiusexp", &ExplosionObjects::radiusexp);
    fields.Add("explosionPower", &ExplosionObjects::explosionPower);
    fields.Add("explodeObjDestroyTime", &ExplosionObjects::explodeObjDestroyTime);
}

void ExplosionObjects::Start() {
    m_explosionMulti = engine::FindOfType<ExplosionMulti>();
    // A helicopter part keeps its parent here, because ExplodeHelicopter finds the whole machine
    // through it.
    if (Object().HasTag(Tags::kExplosionObject)) Object().SetParent(LevelManager::LevelObject());
    // Without this the first physics step would take the distance from the world's origin for
    // movement.
    m_lastPos = Object().Position();
    m_voice = Object().GetOrAddComponent<engine::AudioSource>();
    AudioManager::Instance()->Register(m_voice);
}

void ExplosionObjects::FixedUpdate() {
    if (Time::Delta() <= 0) return;
    const Vec3 position = Object().Position();
    // The exchange stores the new position and hands back the old one, so the difference is one
    // step's travel: 0.4 units in 0.02 seconds give 20 units a second.
    m_speed = (position - std::exchange(m_lastPos, position)) / Time::Delta();
}

void ExplosionObjects::OnDestroy() {
    if (engine::Application::IsQuitting()) return;
    if (const auto audio = AudioManager::Instance()) audio->Unregister(m_voice);
    // Covers a prop destroyed before its effect's time is up; if the effect has already gone back,
    // nothing happens.
    ReturnEffect();
}

// Only marks and counts the hit. The blast comes from Explode, which AsBullet::HandToReceiver
// calls just before this for anything but a rocket.
void ExplosionObjects::OnHit(const engine::RaycastHit& /*hit*/, AsBullet& bullet) {
    if (bullet.playExplosionSounds) PlayImpactOn(HitObjectType::Explosion);
    CameraManager::Instance()->Explode = true;
    // The projectile's next FixedUpdate reads this and switches itself off, so it tests no further
    // stretch of its flight.
    bullet.isHited = true;
    Models::PlayerData::ArrowExplosionShotCount.Add(1);
}

void ExplosionObjects::Explode(AsBullet& bullet) {
    if (std::exchange(isExploded, true)) return;
    if (Object().HasTag(Tags::kHelicopter)) {
        ExplodeHelicopter();
    } else if (Object().HasTag(Tags::kExplosionObject)) {
        ExplodeSelfOnly();
        SniperHit();
        WatchDetonation();
    }
    // Also runs when the helicopter had been destroyed before, since the early return there leaves
    // only ExplodeHelicopter. Each soldier is given the cast's own hit, not the one the bullet
    // made.
    for (const auto& below : engine::Physics::SphereCastAll({Object().Position(), -engine::kUp}, kFalloutRadius)) {
        if (const auto soldier = below.collider->GetComponent<Hit_Body>()) soldier->OnHit(below, bullet);
    }
}

void ExplosionObjects::ExplodeHelicopter() {
    // A part that hangs straight from the level stands for itself. Taking its parent would make
    // the level pass for the helicopter and tear loose every body in it.
    const Ref<SceneObject> level = LevelManager::LevelObject();
    // An earlier blast may have torn this part off.
    SceneObject& helicopter = Object().Parent() == level ? Object() : *Object().Parent();
    if (const auto vehicle = helicopter.GetComponentInChildren<Hit_Vehicle>()) {
        // Several parts can share one vehicle; its flag lets only the first of them go on, so the
        // target is counted once.
        if (std::exchange(vehicle->destroyed, true)) return;
        AudioManager::Instance()->Stop(vehicle->vehicleSource);
        AudioManager::Instance()->Play(vehicle->explosionSource);
    }
    DistanceGUIManager::distanceGUI()->InfoPanelControl(DistanceGUIManager::missionInfoState::Heli);
    TargetUIManager::Instance()->DestroyTargetCountIncrease(TargetUIs::Heli);
    if (explosionFX) {
        SceneObject& effect = engine::Instantiate(explosionFX, Object().Position(), engine::kIdentity, level);
        if (const auto particles = effect.GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
        engine::Destroy(effect, kHelicopterEffectSeconds);
    }

    // Has to come before the bodies are moved to the level, because parts that have left the
    // helicopter would no longer be found as its children.
    for (const auto part : helicopter.GetComponentsInChildren<ExplosionObjects>()) part->isExploded = true;
    for (const auto body : helicopter.GetComponentsInChildren<engine::Rigidbody>()) {
        if (Shockwave::FigureOf(body->Object())) continue;  // a rider falls whole, when he dies
        body->Object().SetParent(level);
        body->SetKinematic(false);
        // The wreck goes on at the speed of the part that was hit, so it does not stop dead in the
        // air.
        body->SetVelocity(m_speed);
    }
}

// SniperHit also calls this on thrown neighbours. It leaves their isExploded alone, so until they
// are cleared away a shot can still set them off in full.
void ExplosionObjects::ExplodeSelfOnly() {
    const AudioManager& audio = *AudioManager::Instance();
    if (m_voice && !audio._explosionAudios.empty()) m_voice->PlayOneShot(audio._explosionAudios.front());
    if (!std::exchange(m_bomb, true) && m_explosionMulti) m_explosionMulti->Silence();
}

void ExplosionObjects::SniperHit() {
    SlowMotionManager::SetTimeScale(1);
    // Has to be settled before the wave below copies it as its centre.
    if (explosionPos == engine::kZero) explosionPos = Object().Position();
    ShowDetonation();
    // Covers a prop without a body, which Throw would pass over. One that is thrown may go sooner,
    // after the default 5 seconds instead of 6.
    Shockwave::ClearAway(Object(), kPropSeconds);
    MoveSoldiersToLevel();

    // Two distances are at work: radiusexp only shapes how the push fades, while radius, used
    // below, picks the colliders that are damaged or thrown at all.
    const Shockwave wave{explosionPos, explosionPower, radiusexp, static_cast<float>(explodeObjDestroyTime)};
    const std::vector<Ref<engine::Collider>> reached = wave.CollidersWithin(radius);
    // The damage comes first, since only the dead are thrown.
    for (const Ref<engine::Collider> collider : reached) {
        if (const auto keeper = collider->GetComponent<DamageManager>()) {
            // The power loses its fraction before it is doubled, so 7.9 deals 14. The keeper is
            // sought on the collider's own object alone, so limb colliders do not multiply the
            // damage.
            keeper->ApplyDamage(kDamagePerPower * static_cast<int>(explosionPower), engine::kForward, Object(), 0);
        }
    }
    for (const Ref<engine::Collider> collider : reached) {
        const auto neighbour = collider->GetComponent<ExplosionObjects>();
        // Throw stands first so that it runs for every collider. A neighbour that was thrown only
        // sounds its explosion and starts no wave of its own, so blasts do not chain.
        if (wave.Throw(*collider) && neighbour && neighbour != Ref(*this)) neighbour->ExplodeSelfOnly();
    }
    VibrationManager::Haptic(VibrationType::Medium);
    DistanceGUIManager::distanceGUI()->ShowIcon(DistanceGUIManager::IconState::Explosion, 0);
}

void ExplosionObjects::ShowDetonation() {
    if (explosionEffects.empty()) return;
    m_shownEffect = ObjectPoolExtensions::Spawn(explosionEffects.front(), Object().Position(), engine::kIdentity);
    Invoke(kDetonationSeconds, [this] { ReturnEffect(); });
}

void ExplosionObjects::ReturnEffect() {
    // The field is emptied before the effect is recycled, so the timer and OnDestroy may both call
    // this and the effect goes back once.
    if (const Ref<SceneObject> effect = std::exchange(m_shownEffect, {})) ObjectPoolExtensions::Recycle(effect);
}

}  // namespace game
