/*
 * Keeps a massless body in the Bullet world at the pose its owner dictates, and derives from each
 * change of pose the velocity with which it pushes other bodies. It enters the world asleep. After
 * that, `Follow` compares each new pose with the last one and keeps transform, velocity and
 * activation in step.
 */
#include "engine/physics/simulation/Obstacle.h"

namespace engine::physics {
namespace {

/// Anything faster was put there, and gives no push.
constexpr float kFastestMove = 60;
constexpr float kFastestTurn = 30;

}  // namespace

Obstacle::Obstacle(DynamicsWorld& world, btCollisionShape& shape, const Pose& pose)
    : m_world(world), m_native(/*mass=*/0, nullptr, &shape), m_pose(pose) {
    m_native.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    m_native.setWorldTransform(ToBullet(pose));
    m_native.forceActivationState(ISLAND_SLEEPING);
    const bool isSolid = shape.getShapeType() != EMPTY_SHAPE_PROXYTYPE;
    m_world.addCollisionObject(&m_native, kObstacleGroup, isSolid ? kDynamicGroup : 0);
    m_world.WakeAround(m_native);
}

Obstacle::~Obstacle() {
    m_world.WakeAround(m_native);
    // The qualified call skips the override that would treat this as a rigid body of the dynamics
    // world, to match `addCollisionObject` above.
    m_world.btCollisionWorld::removeCollisionObject(&m_native);
}

void Obstacle::Follow(const Pose& pose, StepTime time) {
    const btVector3 still(0, 0, 0);
    if (pose == m_pose) {
        // Later steps of the same frame see an unchanged pose too, and must not stop an obstacle
        // that is under way.
        if (!IsMoving() || time.sinceLastFrame == 0) return;
        SetVelocity(still, still);
        m_native.forceActivationState(ISLAND_SLEEPING);
        return;
    }

    const btTransform target = ToBullet(pose);
    btVector3 linear = still;
    btVector3 angular = still;
    // A move of 1 m in a frame of 0.05 s, with steps of 0.02 s, gives 20 m/s and not 50.
    const float seconds = std::max(time.sinceLastFrame, time.step);
    btTransformUtil::calculateVelocity(m_native.getWorldTransform(), target, seconds, linear, angular);
    if (linear.length() > kFastestMove || angular.length() > kFastestTurn) {
        linear = angular = still;
        m_world.WakeAround(m_native);
    }
    SetVelocity(linear, angular);

    m_pose = pose;
    m_native.setWorldTransform(target);
    m_native.forceActivationState(ACTIVE_TAG);
}

void Obstacle::SetVelocity(const btVector3& linear, const btVector3& angular) {
    m_native.setLinearVelocity(linear);
    m_native.setAngularVelocity(angular);
}

}  // namespace engine::physics
