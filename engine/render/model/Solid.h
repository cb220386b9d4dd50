#pragma once

#include "engine/core/Geometry.h"

#include <span>
#include <vector>

namespace engine {

/// A solid as convex faces over shared points. Those made here stand along Y.
struct Solid {
    using Face = std::vector<int>;

    std::vector<Vec3> points;
    /// Clockwise from outside.
    std::vector<Face> faces;

    static Solid Box(Vec3 size, float bevel);
    /// A ramp that is highest at the back (-Z).
    static Solid Wedge(Vec3 size);
    static Solid Cylinder(float radius, float height, float bevel, int sides);
    static Solid Cone(float radius, float height, int sides);
    static Solid Sphere(Vec3 radii, int sides);
    /// The upper half of a sphere.
    static Solid Dome(Vec3 radii, int sides);
    static Solid Capsule(float radius, float height, int sides);
    static Solid Torus(float radius, float thickness, int sides);
    /// Turns a profile of (radius, height) points about Y and closes its ends.
    static Solid Lathe(std::vector<Vec2> profile, int sides);
    /// An outline of (x, z) points, which may be concave.
    static Solid Extrusion(std::vector<Vec2> outline, float depth, float bevel);
    /// A tube through the points of `path`.
    static Solid Rod(std::span<const Vec3> path, float startRadius, float endRadius, int sides);

    Bounds GetBounds() const;
    /// Zero for a face without area.
    Vec3 NormalOf(const Face& face) const;

    void Transform(const Mat4& matrix);
    /// Scales and shifts the top in X and Z, and what lies below it in proportion.
    void Taper(Vec2 topScale, Vec2 topShift);
    /// Moves each point by up to `distance`, and splits the faces, which are flat no longer, into triangles.
    void Jitter(float distance, int seed);
};

}  // namespace engine
