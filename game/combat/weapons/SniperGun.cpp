/*
 * Plays the shot, wakes the soldiers, and stages a closing camera shot when the round is about to
 * hit the wave's last enemy. Shoot handles the sound, the alarm and the shake before it hands over
 * to the base class, while FireProjectile launches the round. HumanHit decides by a ray through
 * the centre of the view, so the finishing shot is chosen from the aim and not from the round's
 * own flight.
 */
#include "game/combat/weapons/SniperGun.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/combat/Tags.h"
#include "game/combat/avatar/FPSController.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/feedback/AudioManager.h"

namespace game {
namespace {

constexpr float kSecondsToWake = 1;
constexpr float kSecondsToRest = 0.2f;
constexpr float kCameraLead = 15;
constexpr Vec3 kShakeDegrees{1, 0.05f, 0.3f};
constexpr float kCameraMarkerSeconds = 5;

/// Adds to whatever else turns the pivot meanwhile, and leaves it as it would have been.
void Shake(Ref<SceneObject> pivot) {
    constexpr float kSeconds = 0.5f;
    constexpr float kSwings = 13 * kSeconds;
    const auto begin = [pivot]() -> engine::Tween::Apply {
        return [pivot, applied = engine::kIdentity](float t) mutable {
            // The sine runs through 6.5 half-turns while (1 - t) shrinks it to nothing. At t =
            // 1/13 the sine is 1, so the offset is -12/13 of kShakeDegrees, about -0.92 degrees
            // around x.
            const Quat offset = engine::Euler(kShakeDegrees * -std::sin(t * kSwings * engine::kPi) * (1 - t));
            // Takes back the offset of the previous step before adding the new one, so steps never
            // pile up. At t = 1 the new offset is no turn at all, which leaves no trace of the
            // shake.
            pivot->SetLocalRotation(pivot->LocalRotation() * glm::conjugate(std::exchange(applied, offset)) * offset);
        };
    };
    engine::Tween::Create(pivot, kSeconds, begin).SetEase(engine::Ease::Linear);
}

}  // namespace

void SniperGun::Describe(engine::Fields<SniperGun>& fields) {
    fields.Extends<GunBehaviour>();
    fields.Add("ShootSound", &SniperGun::ShootSound);
    fields.Add("ammoCount", &SniperGun::ammoCount);
}

void SniperGun::Start() {
    AudioManager::Instance()->Register(ShootSound);
    GunBehaviour::Start();
}

bool SniperGun::Shoot(const Action& OnAmmoExplode) {
    if (ShootSound) ShootSound->Play();
    if (!EnemyManager::Instance()->enemyList.empty()) DamageManager::EnemysEvent(kSecondsToWake);
    // The sound plays on every pull, but the view shakes only if the gun can fire, asked before
    // the base class handles the shot.
    if (IsReadyToFire()) Shake(FPSController::Instance()->FPSmain);
    return GunBehaviour::Shoot(OnAmmoExplode);
}

void SniperGun::FireProjectile(const Action& OnAmmoExplode) {
    Launch(engine::Camera::Main()->Object(), OnAmmoExplode).playExplosionSounds = false;
    if (const Ref<SceneObject> victim = HumanHit(); victim && ShowsFinishingShots()) {
        ShowFinishingShot(victim);
        HaltSoldiers();
    }
    FinishShot(kSecondsToRest);
}

Ref<SceneObject> SniperGun::HumanHit() {
    // With two or more enemies left there is no finishing shot, so the ray is not cast.
    if (EnemyManager::Instance()->enemyList.size() > 1) return {};
    const auto hit = FirstReceiverAlong(engine::Camera::Main()->ViewportPointToRay(Vec2(0.5f)));
    return hit && hit->collider->Object().HasTag(Tags::kHuman) ? hit->collider->Object() : Ref<SceneObject>();
}

void SniperGun::ShowFinishingShot(Ref<SceneObject> victim) const {
    // Worked out now and captured by value, so the marker's place does not depend on where the gun
    // or camera is when the callback runs.
    const Vec3 ahead = Weapon->Position() + engine::Camera::Main()->Object().Forward() * kCameraLead;
    CameraManager::Instance()->SetGameState(CameraManager::GameState::BulletFollow2, [ahead, victim] {
        SceneObject& marker = SceneObject::Create("Cam Follow");
        marker.SetPosition(ahead);
        if (victim) marker.LookAt(victim->Position());
        engine::Destroy(marker, kCameraMarkerSeconds);
        // Read inside the callback, so that the targets go to the camera active at that time and
        // not to the one before the switch.
        engine::VirtualCamera& camera = *CameraManager::Instance()->activeCamera;
        camera.follow = marker;
        camera.lookAt = victim;
    });
}

}  // namespace game
