#include "engine/physics/simulation/DynamicsWorld.h"

#include "engine/physics/simulation/Shape.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace engine::physics {
namespace {

constexpr float kCorrectionPerStep = 0.2f;
constexpr float kMostCorrectionScale = 2;
constexpr float kWarmStart = 0.85f;
constexpr int kPooledPairs = 1024;

/// A compound is no collider itself: its children are asked about one by one.
bool ShapesCanMeet(const btCollisionShape* a, const btCollisionShape* b) {
    const Shape* first = Shape::Behind(*a);
    const Shape* second = Shape::Behind(*b);
    return !first || !second || first->CanMeet(*second);
}

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return info;
}

struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

}  // namespace

bool PairDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->isActive() || b->isActive()) && ShapesCanMeet(a->getCollisionShape(), b->getCollisionShape());
}

WorldParts::WorldParts() : configuration(PoolSizes()) {}

DynamicsWorld::DynamicsWorld() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    gCompoundChildShapePairCallback = &ShapesCanMeet;
    gCompoundCompoundChildShapePairCallback = &ShapesCanMeet;
    setForceUpdateAllAabbs(false);
}

float DynamicsWorld::CorrectionScale(float step) {
    return std::min(step / kStandardStep, kMostCorrectionScale);
}

void DynamicsWorld::Step(float seconds) {
    btContactSolverInfo& info = getSolverInfo();
    info.m_erp = info.m_erp2 = kCorrectionPerStep * CorrectionScale(seconds);
    // The impulses that held things up through a longer step are too strong a first guess for this one.
    info.m_warmstartingFactor = kWarmStart * std::min(seconds / m_lastStep, 1.0f);
    m_lastStep = seconds;
    stepSimulation(seconds, /*maxSubSteps=*/0);
}

void DynamicsWorld::WakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    Waker waker;
    broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

// A fast body is stopped by the contact that is predicted for it before solving. Cutting its move short here as well
// would ignore its joints and tear ragdolls apart.
void DynamicsWorld::integrateTransforms(btScalar timeStep) {
    getDispatchInfo().m_useContinuous = false;
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    getDispatchInfo().m_useContinuous = true;
}

}  // namespace engine::physics
