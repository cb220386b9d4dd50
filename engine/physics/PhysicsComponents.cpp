/*
 * Enters the physics components in the registry: bodies, joints and the world, then the colliders
 * and the character controller, then the car components. `Joint` and `PrimitiveCollider` serve as
 * bases and are not entered themselves.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/vehicle/CarAIControl.h"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Add<Rigidbody, HingeJoint, CharacterJoint, PhysicsWorld>();
    registry.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, TerrainCollider, CharacterController>();
    registry.Add<CarController, CarAIControl>();
}

}  // namespace engine
