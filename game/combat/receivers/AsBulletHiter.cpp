/*
 * Finds the receiver that a ray's hit belongs to and gives receivers their common ways to show and
 * sound it. Reaching settles which collider counts; OnHit then sticks the projectile, leaves the
 * mark and shows the particles. Derived receivers can combine that with the helpers for sounds and
 * for effects by kind of object. Effects start under the level object with their removal already
 * timed, and those that are moved under a receiver or carrier go sooner if it does.
 */
#include "game/combat/receivers/AsBulletHiter.h"

#include "engine/audio/AudioClip.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/feedback/HitObjectManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/utilities/ListExtensions.h"

namespace game {
namespace {

constexpr float kLifetimesShown = 3;
/// The layer of enemies' outlines, which frame them for the reticle.
constexpr int kEnemyLayer = 3;

/// An effect that goes with the level at the latest.
SceneObject& SpawnInLevel(const Template& effect, Vec3 position, Vec3 facing, float seconds) {
    const Ref<SceneObject> level = Managers::LevelManager::LevelObject();
    SceneObject& spawned = engine::Instantiate(effect, position, engine::LookRotation(facing), level);
    engine::Destroy(spawned, seconds);
    return spawned;
}

}  // namespace

std::optional<engine::RaycastHit> AsBulletHiter::Reaching(const engine::RaycastHit& hit, Vec3 direction) {
    SceneObject& object = hit.collider->Object();
    if (object.GetComponent<AsBulletHiter>()) return hit;
    if (object.Layer() != kEnemyLayer) return std::nullopt;
    // The diagonal of the bounds is the longest straight way through them, so the ray can cross
    // the whole outline: a box of 3 by 4 by 12 gives 13.
    const float across = glm::length(hit.collider->WorldBounds().Size());
    for (const engine::RaycastHit& inside : engine::Physics::RaycastAll({hit.point, direction}, across)) {
        if (inside.collider->Object().IsUnder(object) && inside.collider->GetComponent<AsBulletHiter>()) return inside;
    }
    const auto away = [&hit](const engine::Collider& limb) {
        return glm::distance(limb.WorldBounds().Center(), hit.point);
    };
    std::optional<engine::RaycastHit> taken;
    for (const Ref<AsBulletHiter> receiver : object.GetComponentsInChildren<AsBulletHiter>()) {
        const Ref<engine::Collider> limb = receiver->GetComponent<engine::Collider>();
        // Switched-off limbs are passed over, and of two equally near the earlier one is kept.
        // With no usable limb the result stays empty.
        if (!limb || !limb->IsActiveAndEnabled() || (taken && away(*limb) >= away(*taken->collider))) continue;
        // Only the collider is exchanged; the point and the normal remain those met on the
        // outline.
        taken = hit;
        taken->collider = limb;
    }
    return taken;
}

void AsBulletHiter::Describe(engine::Fields<AsBulletHiter>& fields) {
    fields.Add("ParticleHit", &AsBulletHiter::ParticleHit);
    fields.Add("ParticleSticky", &AsBulletHiter::ParticleSticky);
    fields.Add("ParticleFlow", &AsBulletHiter::ParticleFlow);
    fields.Add("ParticleLifeTime", &AsBulletHiter::ParticleLifeTime);
    fields.Add("DecayFX", &AsBulletHiter::DecayFX);
    fields.Add("DecayDuration", &AsBulletHiter::DecayDuration);
    fields.Add("Sounds", &AsBulletHiter::Sounds);
    fields.Add("Suffix", &AsBulletHiter::Suffix);
    fields.Add("HasAction", &AsBulletHiter::HasAction);
    fields.Add("BaseActionDistance", &AsBulletHiter::BaseActionDistance);
    fields.Add("RootObject", &AsBulletHiter::RootObject);
}

void AsBulletHiter::Awake() {
    if (!RootObject) RootObject = Object().Root();
}

void AsBulletHiter::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    ArrowHit(hit, bullet);
    // The mark faces along the flight and downwards: a level shot along (0, 0, 1) gives (0, -1,
    // 1), which is 45 degrees below the horizon. It stays under the level even when the particles
    // are sticky.
    if (DecayFX)
        SpawnInLevel(DecayFX, hit.point, bullet.Object().Forward() - engine::kUp, DecayDuration * kLifetimesShown);
    ShowHitParticles(hit.point, hit.normal, hit.HitTransform());
}

void AsBulletHiter::ShowHitParticles(Vec3 point, Vec3 normal, Ref<SceneObject> carrier) {
    const float seconds = ParticleLifeTime * kLifetimesShown;
    SpawnAtSurface(ParticleHit, point, normal, seconds);
    if (!ParticleFlow || !carrier) return;
    SceneObject& flow = SpawnInLevel(ParticleFlow, Object().Position(), engine::kForward, seconds);
    flow.SetParent(carrier);
    // Set after the change of parent, because these angles are relative to the carrier.
    flow.SetLocalEulerAngles({-90, 0, 0});
}

void AsBulletHiter::SpawnAtSurface(const Template& effect, Vec3 point, Vec3 normal, float seconds) {
    if (!effect) return;
    SceneObject& spawned = SpawnInLevel(effect, point, normal, seconds);
    if (!ParticleSticky) return;
    spawned.SetParent(Object());
    spawned.SetName("FX");
}

void AsBulletHiter::LeaveParent() {
    Object().SetParent(Managers::LevelManager::LevelObject());
    if (const auto body = GetComponent<engine::Rigidbody>()) body->SetCenterOfMass(engine::kRight);
}

void AsBulletHiter::ArrowHit(const engine::RaycastHit& hit, AsBullet& bullet, Ref<SceneObject> armored) {
    bullet.StickAt(armored ? armored->Position() : hit.point);
    const Ref<engine::VirtualCamera> camera = CameraManager::Instance()->activeCamera;
    if (!camera) return;
    // These two cameras stop following once the projectile sticks. They are recognised by their
    // objects' names, so renaming one in the scene ends this.
    const std::string& name = camera->Object().Name();
    if (name == "BulletCam" || name == "HalfFollowCameraRig") camera->follow = {};
}

void AsBulletHiter::AddAudio() const {
    if (!Sounds.empty()) AudioManager::Instance()->ImpactShotSound(Sounds.front());
}

void AsBulletHiter::AddHitBoxAudio(const Asset<engine::AudioClip>& clip) {
    AudioManager& audio = *AudioManager::Instance();
    clip ? audio.ImpactShotSound(clip) : audio.ExplosionSound(0);
}

void AsBulletHiter::PlayImpactOn(HitObjectType type) {
    AddHitBoxAudio(ListExtensions::Random(HitObjectManager::Instance()->ObjectTypeSoundSelect(type)));
}

void AsBulletHiter::HitBoxFx(HitObjectType type, const engine::RaycastHit& hit, AsBullet& bullet) {
    const Template effect = ListExtensions::Random(HitObjectManager::Instance()->ObjectTypeFx(type));
    // Here ParticleLifeTime is taken as it is, not three times over: the default of 5 gives 5
    // seconds, where ShowHitParticles gives 15. ParticleSticky applies to both.
    SpawnAtSurface(effect, hit.point, hit.normal, ParticleLifeTime);
    ArrowHit(hit, bullet);
}

}  // namespace game
