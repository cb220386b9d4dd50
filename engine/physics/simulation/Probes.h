// Exact tests against one shape, which must be in sync.
#pragma once

#include "engine/physics/RaycastHit.h"
#include "engine/physics/simulation/Pose.h"

#include <optional>

namespace engine::physics {

class Shape;

/// The deepest place where something reaches into a shape.
struct Penetration {
    /// On the shape, and pointing out of it.
    Vec3 point;
    Vec3 normal;
    float depth = 0;
};

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

std::optional<Penetration> Penetrate(const Shape& shape, const Shape& intruder);
bool TouchesSphere(const Shape& shape, Vec3 center, float radius);

/// A ray or, with a radius, a moving sphere.
class Cast {
public:
    Cast(Ray ray, float radius, float length);

    /// Whether it has a direction and a length.
    bool IsValid() const { return m_ray.direction != kZero && m_length > 0; }
    void Shorten(float length) { m_length = length; }

    /// The quick test that comes before the others.
    bool MayReach(const Bounds& bounds) const { return Clip(bounds).has_value(); }
    bool StartsIn(const Shape& shape) const;
    /// For a shape that it does not start in.
    std::optional<RaycastHit> Hit(const Shape& shape) const;
    /// For a shape that it starts in.
    RaycastHit HitAtStart(const Shape& shape) const;

private:
    /// Distances along the ray.
    struct Stretch {
        float from;
        float to;
    };

    std::optional<Stretch> Clip(const Bounds& bounds) const;
    std::optional<RaycastHit> RayAgainstBox(const Shape& shape) const;
    std::optional<RaycastHit> RayAgainst(const Shape& shape, Stretch stretch) const;
    std::optional<RaycastHit> SphereAgainst(const Shape& shape, Stretch stretch) const;

    Ray m_ray;
    Vec3 m_inverseDirection;
    float m_radius;
    float m_length;
};

}  // namespace engine::physics
