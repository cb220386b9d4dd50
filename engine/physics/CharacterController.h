#pragma once

#include "engine/physics/Colliders.h"

#include <span>
#include <vector>

namespace engine {

/// An upright capsule that walks: it slides along walls and climbs slopes and steps, but only as `Move` tells it to.
/// It never collides with the colliders below its own object, so it can stand around a ragdoll.
class CharacterController : public CapsuleCollider {
public:
    /// The steepest ground it walks on, in degrees.
    float slopeLimit = 45;
    /// The highest edge it walks over.
    float stepOffset = 0.3f;

    static void Describe(Fields<CharacterController>& fields);

    /// Moves the object as far as the solid colliders allow. Gravity is the caller's to add. Does nothing while
    /// disabled.
    void Move(Vec3 motion);
    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return m_grounded; }

private:
    std::vector<const physics::Shape*> ObstaclesNear(Vec3 motion) const;
    void Slide(Vec3 motion, std::span<const physics::Shape* const> obstacles);
    void PushOutOf(const physics::Shape& obstacle);

    bool m_grounded = false;
};

}  // namespace engine
