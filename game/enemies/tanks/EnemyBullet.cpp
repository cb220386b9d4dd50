/*
 * Deals an enemy projectile's damage by rays rather than by physics contacts. The rigidbody only
 * carries the object and gives the ray its direction; ShootRay looks ahead from the current
 * position, hurts a DamageManager on the collider it meets and leaves an effect there. OnEnable
 * sets the repeating ray going and Start adds one right after launch. OnDisable stops the repeat
 * and gives back the sound that OnEnable registered.
 */
#include "game/enemies/tanks/EnemyBullet.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/Tags.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/levels/LevelManager.h"

namespace game {
namespace {

constexpr float kSecondsBetweenRays = 0.8f;
constexpr float kRange = 1000;
constexpr int kDamage = 10;
constexpr float kEffectSeconds = 1;

}  // namespace

void EnemyBullet::Describe(engine::Fields<EnemyBullet>& fields) {
    fields.Add("speed", &EnemyBullet::speed);
    fields.Add("BodyHitFX", &EnemyBullet::BodyHitFX);
    fields.Add("GroundHitFX", &EnemyBullet::GroundHitFX);
}

void EnemyBullet::Awake() {
    m_positionTmp = Object().Position();
}

void EnemyBullet::OnEnable() {
    AudioManager::Instance()->Register(GetComponent<engine::AudioSource>());
    if (const auto collider = GetComponent<engine::Collider>()) {
        collider->SetEnabled(true);
        collider->SetTrigger(false);
    }
    InvokeRepeating(0, kSecondsBetweenRays, [this] { ShootRay(); });
}

void EnemyBullet::Start() {
    m_rigidBody = GetComponent<engine::Rigidbody>();
    if (m_rigidBody && speed > 0) m_rigidBody->SetVelocity(Object().Forward() * speed);
    ShootRay();
}

void EnemyBullet::OnDisable() {
    CancelInvoke();
    const auto sound = GetComponent<engine::AudioSource>();
    if (!sound) return;
    sound->SetClip({});
    // Checked for null here, unlike in OnEnable, so that disabling still works when no manager is
    // left.
    if (const auto audio = AudioManager::Instance()) audio->Unregister(sound);
}

void EnemyBullet::ShootRay() {
    const Vec3 velocity = m_rigidBody ? m_rigidBody->Velocity() : engine::kZero;
    const auto hit =
        engine::Physics::Raycast({Object().Position(), m_rigidBody ? velocity : Object().Forward()}, kRange);
    if (!hit) return;
    if (const auto keeper = hit->collider->GetComponent<DamageManager>()) {
        // The distance runs from where the projectile woke, not from where this ray began: woken
        // at z = 0 and now at z = 40, it reports 100 for a hit at z = 100, not 60.
        keeper->ApplyDamage(kDamage, velocity, {}, glm::distance(m_positionTmp, hit->point));
    }

    const bool onAvatar = hit->collider->Object().HasTag(Tags::kPlayer);
    const Template& effect = onAvatar ? BodyHitFX : GroundHitFX;
    if (!effect) return;
    const Ref<SceneObject> level = Managers::LevelManager::LevelObject();
    // The level is the parent, not the projectile, so the effect plays out its second even when
    // the next line removes the projectile.
    engine::Destroy(engine::Instantiate(effect, hit->point, engine::LookRotation(hit->normal), level), kEffectSeconds);
    if (onAvatar) engine::Destroy(Object());
}

}  // namespace game
