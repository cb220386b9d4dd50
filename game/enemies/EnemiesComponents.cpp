/*
 * Makes the component types of the enemies, their cameras and the flight levels known to the
 * engine in a single call. Plain components are added by type alone, and the exceptions are
 * handled one by one at the end.
 */
#include "game/enemies/EnemiesComponents.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/enemies/behaviours/SceneBehaviours.h"
#include "game/enemies/cameras/AimReticle.h"
#include "game/enemies/cameras/CameraFollow.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/cameras/SlowMotionManager.h"
#include "game/enemies/covers/WPBehaviour.h"
#include "game/enemies/flight/DemoCameras.h"
#include "game/enemies/flight/FlightAI.h"
#include "game/enemies/flight/FlightProjectiles.h"
#include "game/enemies/flight/FlightWeapons.h"
#include "game/enemies/flight/GroundUnits.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/soldiers/Enemy.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/enemies/tanks/EnemyBullet.h"
#include "game/enemies/tanks/TankController.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/enemies/waves/EnemySpawner.h"

namespace game {

void RegisterEnemiesComponents(engine::ComponentRegistry& registry) {
    registry.Add<EnemyManager, EnemySpawner, DamageManager, EnemyAdvancedContoller, TankController>();
    registry.Add<CameraManager, SlowMotionManager, AimReticle, WPBehaviour>();
    registry.Add<Enemy, EnemyBullet, AllyAnimation, ParticleDestroyBehaviour, SetRenderQueue>();
    registry.Add<Flight::FlightAI, Flight::IWeapon, Flight::IWeaponLauncher, Flight::IWeaponController>();
    registry.Add<Flight::IDamageBase, Flight::IMoverBullet, Flight::IMoverMissile, Flight::HomingMissile>();
    registry.Add<Flight::Tank, Flight::TankMove, Flight::Damage, Flight::WaypointsTool, Flight::WayRoad>();
    registry.Add<Flight::NextLevel, Flight::AILook, Flight::OrbitCamera>();
    // Two classes are called CameraFollow, one in Flight and one in Camera. Each is registered
    // under its qualified name to keep them apart, so a rename here must be matched wherever that
    // name is used.
    registry.AddAs<Flight::CameraFollow>("Flight.CameraFollow");
    registry.AddAs<Camera::CameraFollow>("Camera.CameraFollow");
    // This one derives from engine::StateBehaviour and sits on an animator's state, so it is
    // registered with the assets and not as a component.
    engine::Assets::RegisterType<AnimationStateBehaviour>();
}

}  // namespace game
