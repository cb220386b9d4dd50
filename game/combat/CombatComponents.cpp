/*
 * Names the combat component classes to the registry as template arguments, with no instance made
 * here. A new class needs both its header above and its name in one of the lists. Several classes,
 * such as Cover and Hit_Bonus, have no header of their own name and come in through one of those
 * included.
 */
#include "game/combat/CombatComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/combat/actioncam/AsActionCamera.h"
#include "game/combat/avatar/AnimationController.h"
#include "game/combat/avatar/ArrowRigController.h"
#include "game/combat/avatar/FPSController.h"
#include "game/combat/avatar/FPSInputController.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/hazards/Breakable.h"
#include "game/combat/hazards/ExplosionMine.h"
#include "game/combat/hazards/ExplosionObjects.h"
#include "game/combat/hazards/FallingObstacles.h"
#include "game/combat/hazards/FollowThePath.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/combat/projectile/CombatKit.h"
#include "game/combat/projectile/ProjectilePredictor.h"
#include "game/combat/receivers/ChestReceivers.h"
#include "game/combat/receivers/Hit_Ally.h"
#include "game/combat/receivers/Hit_Car.h"
#include "game/combat/receivers/Hit_Vehicle.h"
#include "game/combat/receivers/PropReceivers.h"
#include "game/combat/receivers/SoldierReceivers.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/combat/weapons/GunRecoil.h"
#include "game/combat/weapons/RocketGun.h"
#include "game/combat/weapons/SniperGun.h"

namespace game {

void RegisterCombatComponents(engine::ComponentRegistry& registry) {
    // No class is named twice across these calls, and which call names it makes no difference to
    // the set that is registered.
    registry.Add<AnimationController, ArrowRigController, Cover, FPSController, FPSInputController, PlayerController>();
    registry.Add<GunHandle, RocketGun, SniperGun>();
    registry.Add<AsBullet, AsEnvironment, AsRotation, CombatKitManager>();
    registry.Add<Hit_Ally, Hit_Body, Hit_Head, Hit_Normal, Hit_Vehicle>();
    registry.Add<Hit_Barrier, Hit_Bonus, Hit_Box, Hit_Car, Hit_Chest, Hit_DoubleShot, Hit_Line, Hit_MoneyChest>();
    registry.Add<Breakable, ExplosionMine, ExplosionMulti, ExplosionObjects, FallingObstacles, FollowThePath>();
    // The camera and its presets are separate components: the camera refers to them through its
    // ActionPresets field, so both classes have to be registered.
    registry.Add<AsActionCamera, AsActionPreset, GunRecoil, ProjectilePredictor>();
}

}  // namespace game
