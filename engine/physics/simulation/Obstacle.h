#pragma once

#include "engine/physics/simulation/DynamicsWorld.h"
#include "engine/physics/simulation/Pose.h"

namespace engine::physics {

/// The time that a step has to account for.
struct StepTime {
    float step = kStandardStep;
    /// Game time since the frame of the step before; 0 within one frame. Objects move by frames, not by steps.
    float sinceLastFrame = 0;
};

/// Stands in the world for something that the scene moves and the simulation does not.
class Obstacle {
public:
    Obstacle(DynamicsWorld& world, btCollisionShape& shape, const Pose& pose);
    Obstacle(const Obstacle&) = delete;
    Obstacle& operator=(const Obstacle&) = delete;
    ~Obstacle();

    btRigidBody& Native() { return m_native; }
    Vec3 Velocity() const { return FromBullet(m_native.getLinearVelocity()); }
    bool IsMoving() const { return m_native.isActive(); }

    /// Goes to `pose`, with the velocity that takes it there, so that it pushes and carries what it touches.
    void Follow(const Pose& pose, StepTime time);

private:
    void SetVelocity(const btVector3& linear, const btVector3& angular);

    DynamicsWorld& m_world;
    btRigidBody m_native;
    Pose m_pose;
};

}  // namespace engine::physics
