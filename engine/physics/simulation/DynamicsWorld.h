#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::physics {

/// The step that forces and stiffnesses are tuned for.
inline constexpr float kStandardStep = 0.02f;

/// The filter groups of the broad phase.
inline constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
inline constexpr int kObstacleGroup = btBroadphaseProxy::StaticFilter;

/// Leaves out the pairs that `Shape::CanMeet` rules out.
class PairDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

/// A base of `DynamicsWorld`, so that it is built before the world and outlives it.
struct WorldParts {
    WorldParts();

    btDefaultCollisionConfiguration configuration;
    PairDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// Bullet's world, set up to behave the same whatever the step's length.
class DynamicsWorld : private WorldParts, public btDiscreteDynamicsWorld {
public:
    DynamicsWorld();

    /// Errors are corrected by a share in each step. This scales that share, or short steps would correct as much in
    /// far less time, and kick.
    static float CorrectionScale(float step);

    void Step(float seconds);
    /// Wakes the dynamic bodies that may lean on an object in this world.
    void WakeAround(const btCollisionObject& object);

protected:
    /// `Obstacle` works out its own velocity.
    void saveKinematicState(btScalar /*timeStep*/) override {}
    void integrateTransforms(btScalar timeStep) override;

private:
    float m_lastStep = kStandardStep;
};

}  // namespace engine::physics
