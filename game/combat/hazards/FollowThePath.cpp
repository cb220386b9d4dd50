/*
 * Puts its object on the starting waypoint, then moves it from one to the next at a steady speed,
 * until the index runs past the row.
 */
#include "game/combat/hazards/FollowThePath.h"

namespace game {
namespace {

Vec3 Flattened(Vec3 point) {
    return {point.x, point.y, 0};
}

}  // namespace

void FollowThePath::Describe(engine::Fields<FollowThePath>& fields) {
    fields.Add("waypoints", &FollowThePath::waypoints);
    fields.Add("moveSpeed", &FollowThePath::moveSpeed);
    fields.Add("waypointIndex", &FollowThePath::waypointIndex);
}

void FollowThePath::Start() {
    if (const auto start = Destination()) Object().SetPosition(start->Position());
}

void FollowThePath::Update() {
    const Ref<SceneObject> destination = Destination();
    if (!destination) return;
    const Vec3 goal = destination->Position();
    // At 2 units a second, a frame of 0.02 seconds moves it 0.04 units.
    const Vec3 next = engine::MoveTowards(Flattened(Object().Position()), Flattened(goal), moveSpeed * Time::Delta());
    Object().SetPosition(next);
    if (glm::distance(next, goal) < engine::kEpsilon) ++waypointIndex;
}

Ref<SceneObject> FollowThePath::Destination() const {
    // An index below zero or past the end gives null, which Start and Update take as nothing to
    // do.
    return waypointIndex >= 0 && waypointIndex < std::ssize(waypoints) ? waypoints[waypointIndex] : nullptr;
}

}  // namespace game
