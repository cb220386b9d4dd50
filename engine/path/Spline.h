#pragma once

#include "engine/core/Math.h"

#include <array>
#include <vector>

namespace engine {

/// A place on a curve and the way the curve runs there, which is zero where it has no length.
struct SplinePoint {
    Vec3 position = kZero;
    Vec3 direction = kZero;
};

/// The stretch of a curve between two neighbouring points, measured by the distance along it.
class SplineLeg {
public:
    static SplineLeg Straight(Vec3 from, Vec3 to);
    /// A centripetal Catmull-Rom arc: it neither loops nor overshoots between unevenly spaced points.
    static SplineLeg Curved(Vec3 before, Vec3 from, Vec3 to, Vec3 after);

    SplineLeg Reversed() const { return {m_to, m_from, -m_toTangent, -m_fromTangent}; }
    float Length() const { return m_distances.back(); }
    SplinePoint At(float distance) const;

private:
    static constexpr int kSamples = 32;

    SplineLeg(Vec3 from, Vec3 to, Vec3 fromTangent, Vec3 toTangent);
    Vec3 PositionAt(float t) const;
    Vec3 TangentAt(float t) const;

    Vec3 m_from;
    Vec3 m_to;
    Vec3 m_fromTangent;
    Vec3 m_toTangent;
    std::array<float, kSamples + 1> m_distances{};
};

/// A curve through a list of points.
class Spline {
public:
    enum class Shape { Curved, Straight };

    Spline() = default;
    Spline(std::vector<Vec3> points, Shape shape, bool closed);

    int PointCount() const { return static_cast<int>(m_points.size()); }
    Vec3 Point(int index) const { return m_points.at(index); }
    bool IsClosed() const { return m_closed; }
    /// Follows the curve between neighbours, either way, and runs straight between any other two points.
    SplineLeg Leg(int from, int to) const;

    float Length() const;
    /// Distances before the start or past the end give that end.
    SplinePoint At(float distance) const;

private:
    Vec3 PointOrExtension(int index) const;

    std::vector<Vec3> m_points;
    std::vector<SplineLeg> m_legs;
    bool m_closed = false;
};

}  // namespace engine
