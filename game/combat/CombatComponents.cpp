#include "game/combat/CombatComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/combat/avatar/AnimationController.h"
#include "game/combat/avatar/ArrowRigController.h"
#include "game/combat/avatar/FPSController.h"
#include "game/combat/avatar/FPSInputController.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/hazards/ExplosionObjects.h"
#include "game/combat/hazards/FallingObstacles.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/combat/projectile/CombatKit.h"
#include "game/combat/receivers/Hit_Ally.h"
#include "game/combat/receivers/Hit_Vehicle.h"
#include "game/combat/receivers/SoldierReceivers.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/combat/weapons/RocketGun.h"
#include "game/combat/weapons/SniperGun.h"

namespace game {

void RegisterCombatComponents(engine::ComponentRegistry& registry) {
    registry.Add<AnimationController, ArrowRigController, Cover, FPSController, FPSInputController, PlayerController>();
    registry.Add<GunHandle, RocketGun, SniperGun>();
    registry.Add<AsBullet, AsEnvironment, AsRotation, CombatKitManager>();
    registry.Add<Hit_Ally, Hit_Body, Hit_Head, Hit_Normal, Hit_Vehicle>();
    registry.Add<ExplosionObjects, FallingObstacles>();
}

}  // namespace game
