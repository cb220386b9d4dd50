#pragma once

#include "engine/scene/Component.h"

#include <deque>

namespace engine {

/// Moves its object to a destination around the obstacles of the `NavMeshSurface` it stands on.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8;
    /// In degrees per second.
    float angularSpeed = 120;
    float stoppingDistance = 0;
    /// Whether it slows down as it nears the destination.
    bool autoBraking = true;

    static void Describe(Fields<NavMeshAgent>& fields);

    /// Finds the way within this call, so no path is ever pending. A place it cannot reach gives the way to the nearest
    /// that it can. Returns false, and stops, when the agent stands on no surface.
    bool SetDestination(Vec3 destination);
    bool HasPath() const { return !m_corners.empty(); }
    /// Whether the way to the destination is still being found: never, since `SetDestination` finds it at once.
    bool PathPending() const { return false; }
    /// Along the path; 0 without one.
    float RemainingDistance() const;

private:
    void Update() override;

    void Advance(float distance);
    Vec3 OnGround(Vec3 position) const;

    std::deque<Vec3> m_corners;
    float m_currentSpeed = 0;
};

}  // namespace engine
