/*
 * Gives props their own answers to a projectile: taking damage, bursting, ending its flight or
 * letting a load drop. Hit_Box passes damage to a DamageManager, which Start looks up if none is
 * set. Hit_Barrier and Hit_Bonus build a Shockwave for the hit and sweep it over their radius.
 * Hit_Bonus also answers a second event, a tagged load entering its trigger, which deals crushing
 * damage without a projectile.
 */
#include "game/combat/receivers/PropReceivers.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/Tags.h"
#include "game/combat/hazards/Shockwave.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/feedback/VibrationManager.h"
#include "game/flow/levels/LevelManager.h"

namespace game {
namespace {

using Managers::LevelManager;

constexpr float kBarrierLitterSeconds = 5;
constexpr float kBonusLitterSeconds = 15;
constexpr float kSecondsToWake = 1;
constexpr float kSmokeSeconds = 5;
constexpr int kCrushDamage = 2000;

}  // namespace

void Hit_Box::Describe(engine::Fields<Hit_Box>& fields) {
    fields.Extends<AsBulletHiter>();
    fields.Add("_objectType", &Hit_Box::_objectType);
    fields.Add("DamageMult", &Hit_Box::DamageMult);
    fields.Add("damageManage", &Hit_Box::damageManage);
    fields.Add("setMainParent", &Hit_Box::setMainParent);
}

void Hit_Box::Start() {
    if (!damageManage) damageManage = GetComponentInParent<DamageManager>();
    if (setMainParent) LeaveParent();
}

void Hit_Box::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    if (damageManage) {
        // The fraction is cut off, not rounded: a multiplier of 1.5 on 25 damage gives 37.
        const auto damage = static_cast<int>(DamageMult * static_cast<float>(bullet.Damage));
        const Vec3 push = bullet.Object().Forward() * static_cast<float>(bullet.HitForce);
        damageManage->ApplyDamage(damage, push, Object(), glm::distance(bullet.pointShoot, hit.point));
        bullet.isHited = true;
    }
    if (bullet.playExplosionSounds) {
        PlayImpactOn(_objectType);
        HitBoxFx(_objectType, hit, bullet);
    }
    if (const auto sound = GetComponentInParent<engine::AudioSource>()) sound->SetMute(true);
}

void Hit_Barrier::Describe(engine::Fields<Hit_Barrier>& fields) {
    fields.Extends<AsBulletHiter>();
    fields.Add("explosionPower", &Hit_Barrier::explosionPower);
    fields.Add("radius", &Hit_Barrier::radius);
    fields.Add("radiusexp", &Hit_Barrier::radiusexp);
}

void Hit_Barrier::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    Shockwave{Object().Position(), explosionPower, radiusexp, kBarrierLitterSeconds}.Sweep(radius);
    hit.collider->Object().SetTag(Tags::kUnhittable);
    bullet.isHited = true;
    AddAudio();
    AsBulletHiter::OnHit(hit, bullet);
}

void Hit_Bonus::Describe(engine::Fields<Hit_Bonus>& fields) {
    fields.Extends<AsBulletHiter>();
    fields.Add("explosionPower", &Hit_Bonus::explosionPower);
    fields.Add("radius", &Hit_Bonus::radius);
    fields.Add("radiusexp", &Hit_Bonus::radiusexp);
    fields.Add("explosionPos", &Hit_Bonus::explosionPos);
    fields.Add("enemyPos", &Hit_Bonus::enemyPos);
    fields.Add("smokeEffect", &Hit_Bonus::smokeEffect);
    fields.Add("effectPos", &Hit_Bonus::effectPos);
}

void Hit_Bonus::Start() {
    Object().SetParent(LevelManager::LevelObject());
}

void Hit_Bonus::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    // A zero position is replaced for good, so a later hit bursts from where the object stood at
    // the first one, even if it has moved since.
    explosionPos = OrOwnPosition(explosionPos);
    if (!EnemyManager::Instance()->enemyList.empty()) DamageManager::EnemysEvent(kSecondsToWake);
    Shockwave{explosionPos, explosionPower, radiusexp, kBonusLitterSeconds}.Sweep(radius);
    AddAudio();
    bullet.isHited = true;
    engine::Log::Info("bonus hit" + hit.HitTransform()->Tag());
    ArrowHit(hit, bullet);
}

void Hit_Bonus::OnTriggerEnter(engine::Collider& other) {
    if (!other.Object().HasTag(Tags::kSmashSide)) return;
    ShowSmokeOnce();
    // Only a keeper on the collider's own object is found, since the search does not go up to its
    // parents. With a radius of 4, the crush reaches 8.
    for (const auto crushed : engine::Physics::OverlapSphere(CrushCenter(), CrushReach())) {
        if (const auto keeper = crushed->GetComponent<DamageManager>()) {
            keeper->ApplyDamage(kCrushDamage, -engine::kUp, Object(), 0);
        }
    }
    // A kinematic body is not moved by forces, so this is what hands the load's bodies over to
    // physics.
    for (const auto body : other.GetComponentsInChildren<engine::Rigidbody>()) body->SetKinematic(false);
    VibrationManager::VibrateHigh(VibrationPreset::Success);
    // A load with a keeper on its own object is the last one to crush. After any other, the
    // collider stays on, and the next tagged load crushes again, without new smoke.
    if (other.GetComponent<DamageManager>()) GetComponent<engine::Collider>()->SetEnabled(false);
}

void Hit_Bonus::ShowSmokeOnce() {
    if (!smokeEffect || std::exchange(m_effectState, true)) return;
    // The offset follows the object's own space, but the smoke is placed under the level, so it
    // stays put if the object moves afterwards.
    const Vec3 place = Object().TransformPoint(effectPos);
    engine::Destroy(engine::Instantiate(smokeEffect, place, Object().Rotation(), LevelManager::LevelObject()),
                    kSmokeSeconds);
}

void Hit_DoubleShot::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    bullet.isHited = true;
    AsBulletHiter::OnHit(hit, bullet);
}

void Hit_Line::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    // Gravity does not move a kinematic body, so clearing the flag is what lets the load drop.
    if (const auto load = hit.collider->AttachedRigidbody()) load->SetKinematic(false);
    if (const auto swing = hit.HitTransform()->GetComponent<engine::Animator>()) {
        // An animator left on would go on setting the pose against the physics. The line's own one
        // goes off only when the struck object has one too.
        swing->SetEnabled(false);
        if (const auto own = GetComponent<engine::Animator>()) own->SetEnabled(false);
    }
    if (bullet.playExplosionSounds) PlayImpactOn(HitObjectType::Explosion);
    AsBulletHiter::OnHit(hit, bullet);
}

}  // namespace game
