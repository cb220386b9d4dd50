/*
 * Runs one physics world: a step brings obstacles, bodies and links up to date with the scene,
 * advances Bullet and writes the results back to the objects. Members are held as plain pointers,
 * so each must be removed before it dies. Without bodies the solver is skipped, but contacts are
 * still reported.
 */
#include "engine/physics/simulation/Simulation.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Link.h"
#include "engine/physics/simulation/PhysicsSystem.h"
#include "engine/physics/simulation/Shape.h"

namespace engine::physics {

std::shared_ptr<Simulation> Simulation::Around(const SceneObject& object) {
    const Ref<PhysicsWorld> apart = object.GetComponentInParent<PhysicsWorld>();
    if (!apart) return PhysicsSystem::Instance().Main();
    // Made on first demand, then shared by whatever lies under that component.
    if (!apart->m_simulation) apart->m_simulation = std::make_shared<Simulation>();
    return apart->m_simulation;
}

void Simulation::Add(Body& body) {
    m_bodies.push_back(&body);
    m_bodiesAreSorted = false;
}

void Simulation::Unlink(const Body& body) {
    for (Link* link : m_links) link->Release(body);
}

void Simulation::InvalidateBodies() {
    for (Body* body : m_bodies) body->Invalidate();
}

std::span<Shape* const> Simulation::SyncedShapes() {
    for (Shape* shape : m_shapes) shape->Sync();
    return m_shapes;
}

void Simulation::Step(float seconds) {
    if (seconds <= 0) return;
    const bool hasWork = !m_bodies.empty();
    if (hasWork) Solve(seconds);
    m_contacts.Report(*this, hasWork);
}

void Simulation::Solve(float seconds) {
    const double now = Time::Precise(TimeBase::Game);
    // Steps without bodies leave `m_lastSolvedAt` alone, so the next solve accounts for the time
    // they skipped.
    const StepTime time{seconds, static_cast<float>(now - std::exchange(m_lastSolvedAt, now))};
    const Vec3 gravity = PhysicsSystem::Instance().gravity;

    // The picture may have left objects between two steps; they return to the simulated poses
    // before the shapes read them.
    PlaceObjects(1);
    for (Shape* shape : m_shapes) {
        // The obstacle takes its geometry and pose from the shape, so the sync comes first.
        shape->Sync();
        shape->UpdateObstacle(time);
    }
    for (Body* body : m_bodies) body->BeginStep(seconds, gravity);
    for (Link* link : m_links) link->BeginStep(time);

    m_world.Step(seconds);

    for (Body* body : m_bodies) body->EndStep();
    PlaceObjects(1);
}

// All bodies look before any is placed, since placing one moves the objects below it.
void Simulation::PlaceObjects(float fraction) {
    SortBodies();
    for (Body* body : m_bodies) body->AdoptOutsideMove();
    for (Body* body : m_bodies) body->PlaceObject(fraction);
}

void Simulation::SortBodies() {
    // Bodies of equal depth keep their order.
    if (!std::exchange(m_bodiesAreSorted, true)) std::ranges::stable_sort(m_bodies, {}, &Body::Depth);
}

}  // namespace engine::physics
