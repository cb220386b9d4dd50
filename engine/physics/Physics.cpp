/*
 * Answers queries and passes on settings for the physics system's main simulation. A query runs
 * over the synced shapes, filtered by layer and trigger flag. A cast drops the shapes whose bounds
 * it cannot reach, then treats a shape that it starts in apart from one that it meets on its way.
 * Casts that want one hit share `NearestHit`, and those that want a list share `AllHits`.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/simulation/PhysicsSystem.h"
#include "engine/physics/simulation/Probes.h"
#include "engine/physics/simulation/Shape.h"
#include "engine/physics/simulation/Simulation.h"

#include <ranges>

namespace engine {
namespace {

using physics::Cast;
using physics::PhysicsSystem;
using physics::Shape;

// The view is lazy and outlives this call, so the filter captures its two settings by value.
auto Candidates(LayerMask mask, Triggers triggers) {
    return PhysicsSystem::Instance().Main()->SyncedShapes() | std::views::filter([=](const Shape* shape) {
               return mask.Contains(shape->Layer()) && (triggers == Triggers::Hit || !shape->IsTrigger());
           });
}

// Takes the cast by value because each hit shortens it. After a hit at distance 4 the cast ends
// there, so a shape at 7 is out of reach, and a later hit can replace `nearest` without a
// comparison.
std::optional<RaycastHit> NearestHit(Cast cast, LayerMask mask, Triggers triggers) {
    std::optional<RaycastHit> nearest;
    if (!cast.IsValid()) return nearest;
    for (const Shape* shape : Candidates(mask, triggers)) {
        if (!cast.MayReach(shape->WorldBounds()) || cast.StartsIn(*shape)) continue;
        if (const std::optional<RaycastHit> hit = cast.Hit(*shape)) {
            nearest = hit;
            cast.Shorten(hit->distance);
        }
    }
    return nearest;
}

enum class AtStart { Hit, Ignore };

std::vector<RaycastHit> AllHits(const Cast& cast, LayerMask mask, Triggers triggers, AtStart atStart) {
    std::vector<RaycastHit> hits;
    if (!cast.IsValid()) return hits;
    for (const Shape* shape : Candidates(mask, triggers)) {
        if (!cast.MayReach(shape->WorldBounds())) continue;
        if (!cast.StartsIn(*shape)) {
            if (const std::optional<RaycastHit> hit = cast.Hit(*shape)) hits.push_back(*hit);
        } else if (atStart == AtStart::Hit) {
            hits.push_back(cast.HitAtStart(*shape));
        }
    }
    // Hits at equal distance, such as several at 0, stay in the order of the candidates, which
    // keeps the result repeatable.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Ray ray, float maxDistance, LayerMask mask, Triggers triggers) {
    return NearestHit(Cast(ray, 0, maxDistance), mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Ray ray, float maxDistance, LayerMask mask, Triggers triggers) {
    return AllHits(Cast(ray, 0, maxDistance), mask, triggers, AtStart::Ignore);
}

std::optional<RaycastHit> Physics::SphereCast(Ray ray, float radius, float maxDistance, LayerMask mask,
                                              Triggers triggers) {
    return NearestHit(Cast(ray, radius, maxDistance), mask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(Ray ray, float radius, float maxDistance, LayerMask mask,
                                               Triggers triggers) {
    return AllHits(Cast(ray, radius, maxDistance), mask, triggers, AtStart::Hit);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    for (const Shape* shape : Candidates(mask, triggers)) {
        // The result is not sorted: it keeps the order of the synced shapes.
        if (physics::TouchesSphere(*shape, center, radius)) found.emplace_back(shape->Owner());
    }
    return found;
}

Vec3 Physics::Gravity() {
    return PhysicsSystem::Instance().gravity;
}

void Physics::SetGravity(Vec3 gravity) {
    PhysicsSystem::Instance().gravity = gravity;
    PhysicsSystem::Instance().Main()->InvalidateBodies();
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Both colliders store the pair, so either one can answer for it. Removing the old entry first
    // keeps a repeated call from adding a duplicate, and is all that `ignore == false` needs.
    // Entries of destroyed colliders go in the same sweep.
    for (const auto& [collider, other] : {std::pair(&a, Ref(b)), std::pair(&b, Ref(a))}) {
        std::erase_if(collider->m_ignored, [other = other](Ref<Collider> each) { return !each || each == other; });
        if (ignore) collider->m_ignored.push_back(other);
        collider->Reshape();
    }
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The system stores which layers meet, hence the inverted flag.
    PhysicsSystem::Instance().SetLayersMeet(layerA, layerB, !ignore);
}

void Physics::SetAutoSimulation(bool automatic) {
    PhysicsSystem::Instance().stepsAutomatically = automatic;
}

void Physics::Simulate(float seconds) {
    PhysicsSystem::Instance().Main()->Step(seconds);
}

}  // namespace engine
