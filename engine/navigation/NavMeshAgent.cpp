/*
 * Walks an object along a path and sets it on the ground. `SetDestination` fills `m_corners` from
 * the first enabled surface that contains the agent and yields a path. Each `Update` then picks a
 * speed, lets `Advance` use up corners, and empties the queue on arrival. Distances are measured
 * horizontally, and `OnGround` settles the height afterwards.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Search.h"

namespace engine {
namespace {

/// How far the real ground may lie above or below the path.
constexpr float kGroundReach = 1;

}  // namespace

void NavMeshAgent::Describe(Fields<NavMeshAgent>& fields) {
    fields.Add("speed", &NavMeshAgent::speed);
    fields.Add("acceleration", &NavMeshAgent::acceleration);
    fields.Add("angularSpeed", &NavMeshAgent::angularSpeed);
    fields.Add("stoppingDistance", &NavMeshAgent::stoppingDistance);
    fields.Add("autoBraking", &NavMeshAgent::autoBraking);
}

bool NavMeshAgent::SetDestination(Vec3 destination) {
    // Emptied first, so a failed search leaves the agent without a path rather than on its old
    // one.
    m_corners.clear();
    const Vec3 position = Object().Position();
    for (const Ref<NavMeshSurface> surface : FindAllOfType<NavMeshSurface>()) {
        if (!surface->IsEnabled() || !surface->WorldBounds().Contains(position)) continue;
        const std::vector<Vec3> path = surface->FindPath(position, destination);
        m_corners.assign(path.begin(), path.end());
        if (HasPath()) break;
    }
    return HasPath();
}

float NavMeshAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = Object().Position();
    for (const Vec3& corner : m_corners)
        distance += glm::length(ProjectOnPlane(corner - std::exchange(from, corner), kUp));
    return distance;
}

void NavMeshAgent::Update() {
    if (!HasPath()) {
        m_currentSpeed = 0;
        return;
    }
    const float room = std::max(RemainingDistance() - stoppingDistance, 0.0f);
    m_currentSpeed = MoveTowards(m_currentSpeed, speed, acceleration * Time::Delta());
    // Caps the speed at what `acceleration` can still bring to rest in the room left: 8 with 1
    // unit of room gives sqrt(2 * 8 * 1) = 4.
    if (autoBraking) m_currentSpeed = std::min(m_currentSpeed, std::sqrt(2 * acceleration * room));

    const float stride = m_currentSpeed * Time::Delta();
    Advance(std::min(stride, room));
    if (stride >= room) m_corners.clear();
}

void NavMeshAgent::Advance(float distance) {
    const Vec3 start = Object().Position();
    Vec3 position = start;
    while (HasPath()) {
        const float leg = glm::length(ProjectOnPlane(m_corners.front() - position, kUp));
        // A corner reached exactly, or straight above or below, is passed at once. A leg longer
        // than `distance` is above 0, so the division holds.
        if (leg > distance) {
            position = Lerp(position, m_corners.front(), distance / leg);
            break;
        }
        distance -= leg;
        position = m_corners.front();
        m_corners.pop_front();
    }

    const Vec3 heading = Normalized(ProjectOnPlane(position - start, kUp));
    // Without horizontal movement there is no heading, so the rotation stays.
    const Quat facing = heading == kZero ? Object().Rotation() : LookRotation(heading);
    Object().SetPose(OnGround(position), RotateTowards(Object().Rotation(), facing, angularSpeed * Time::Delta()));
}

Vec3 NavMeshAgent::OnGround(Vec3 position) const {
    const Ray down{position + kUp * kGroundReach, -kUp};
    // Runs from one reach above to one below. `IsGround` passes over agents, so this one does not
    // stand on its own collider.
    for (const RaycastHit& hit : Physics::RaycastAll(down, 2 * kGroundReach, {}, Triggers::Ignore)) {
        if (NavMeshSurface::IsGround(*hit.collider)) return hit.point;
    }
    return position;
}

}  // namespace engine
