/*
 * Registers the wind and spin settings, and at the start looks up the scene's wind and stores it
 * for the projectiles.
 */
#include "game/combat/projectile/CombatKit.h"

namespace game {

void AsEnvironment::Describe(engine::Fields<AsEnvironment>& fields) {
    fields.Add("WindSpeed", &AsEnvironment::WindSpeed);
}

void CombatKitManager::Start() {
    CombatKit::Get().Environment = engine::FindOfType<AsEnvironment>();
}

void AsRotation::Describe(engine::Fields<AsRotation>& fields) {
    fields.Add("speed", &AsRotation::speed);
}

}  // namespace game
