#include "game/combat/hazards/ExplosionObjects.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/combat/receivers/SoldierReceivers.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/flow/progress/PlayerData.h"

namespace game {
namespace {

constexpr float kFalloutRadius = 15;

}  // namespace

void ExplosionObjects::OnHit(const engine::RaycastHit& /*hit*/, AsBullet& bullet) {
    if (bullet.playExplosionSounds) PlayImpactOn(HitObjectType::Explosion);
    CameraManager::Instance()->Explode = true;
    bullet.isHited = true;
    Models::PlayerData::ArrowExplosionShotCount.Add(1);
}

void ExplosionObjects::Explode(AsBullet& bullet) {
    for (const auto& below : engine::Physics::SphereCastAll({Object().Position(), -engine::kUp}, kFalloutRadius)) {
        if (const auto soldier = below.collider->GetComponent<Hit_Body>()) soldier->OnHit(below, bullet);
    }
}

}  // namespace game
