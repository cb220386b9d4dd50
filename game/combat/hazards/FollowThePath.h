#pragma once

#include "engine/Engine.h"

namespace game {

/// Moves an interface element along a row of waypoints, in the plane where Z is 0.
class FollowThePath : public engine::Component {
public:
    std::vector<Ref<SceneObject>> waypoints;
    /// Units a second.
    float moveSpeed = 2;
    /// Where it starts, and then where it is heading.
    int waypointIndex = 0;

    static void Describe(engine::Fields<FollowThePath>& fields);

private:
    void Start() override;
    void Update() override;

    Ref<SceneObject> Destination() const;
};

}  // namespace game
