/*
 * Builds curves from cubic Hermite legs and finds the point at a given distance along them. The
 * Spline constructor makes a leg for each pair of neighbours, and each leg measures itself once
 * into a table of distances. At looks up that table to turn a distance into the curve parameter,
 * which by itself does not advance evenly.
 */
#include "engine/path/Spline.h"

namespace engine {

namespace {

float KnotSpacing(Vec3 a, Vec3 b) {
    // The square root makes the curve centripetal: points 4 apart are 2 knots apart. The lower
    // bound keeps KnotVelocity from dividing by zero where points coincide.
    return std::max(std::sqrt(glm::distance(a, b)), kEpsilon);
}

/// The curve's velocity at `at`, per unit of knot spacing.
Vec3 KnotVelocity(Vec3 before, Vec3 at, Vec3 after) {
    const float in = KnotSpacing(before, at);
    const float out = KnotSpacing(at, after);
    return (at - before) / in - (after - before) / (in + out) + (after - at) / out;
}

}  // namespace

SplineLeg::SplineLeg(Vec3 from, Vec3 to, Vec3 fromTangent, Vec3 toTangent)
    : m_from(from), m_to(to), m_fromTangent(fromTangent), m_toTangent(toTangent) {
    Vec3 previous = from;
    for (int sample = 1; sample <= kSamples; ++sample) {
        const Vec3 position = PositionAt(static_cast<float>(sample) / kSamples);
        m_distances[sample] = m_distances[sample - 1] + glm::distance(previous, position);
        previous = position;
    }
}

SplineLeg SplineLeg::Straight(Vec3 from, Vec3 to) {
    // With both tangents equal to the chord, the cubic reduces to an even run from one end to the
    // other.
    return {from, to, to - from, to - from};
}

SplineLeg SplineLeg::Curved(Vec3 before, Vec3 from, Vec3 to, Vec3 after) {
    if (glm::distance(from, to) < kEpsilon) return Straight(from, to);
    const float spacing = KnotSpacing(from, to);
    // Rescales the velocities to a parameter running from 0 to 1. For points at 0, 4, 8 and 12 on
    // a line, velocity 2 times spacing 2 gives tangent 4, just as in a straight leg.
    return {from, to, KnotVelocity(before, from, to) * spacing, KnotVelocity(from, to, after) * spacing};
}

SplinePoint SplineLeg::At(float distance) const {
    // Leaving the first and last entries out of the search keeps both `start` and `end` inside the
    // table for any distance.
    const auto end = std::upper_bound(m_distances.begin() + 1, m_distances.end() - 1, distance);
    const auto start = end - 1;
    const float t = (static_cast<float>(start - m_distances.begin()) + InverseLerp(*start, *end, distance)) / kSamples;
    return {PositionAt(t), Normalized(TangentAt(t))};
}

Vec3 SplineLeg::PositionAt(float t) const {
    const float rest = 1 - t;
    return m_from + (m_to - m_from) * (t * t * (3 - 2 * t)) + (m_fromTangent * rest - m_toTangent * t) * (t * rest);
}

Vec3 SplineLeg::TangentAt(float t) const {
    const float rest = 1 - t;
    return (m_to - m_from) * (6 * t * rest) + m_fromTangent * (rest * (1 - 3 * t)) + m_toTangent * (t * (3 * t - 2));
}

Spline::Spline(std::vector<Vec3> points, Shape shape, bool closed) : m_points(std::move(points)), m_closed(closed) {
    // An open curve of one point or none gets no legs, so PointOrExtension never extends from
    // fewer than two points.
    const int legCount = closed ? PointCount() : PointCount() - 1;
    for (int leg = 0; leg < legCount; ++leg) {
        const Vec3 from = m_points[leg];
        const Vec3 to = PointOrExtension(leg + 1);
        m_legs.push_back(shape == Shape::Straight
                             ? SplineLeg::Straight(from, to)
                             : SplineLeg::Curved(PointOrExtension(leg - 1), from, to, PointOrExtension(leg + 2)));
    }
}

SplineLeg Spline::Leg(int from, int to) const {
    const auto follows = [this](int first, int second) {
        // The size check rules out the closing leg of an open curve: 4 points have 3 legs, so 3 to
        // 0 runs straight.
        return first < std::ssize(m_legs) && (first + 1) % PointCount() == second;
    };
    if (follows(from, to)) return m_legs[from];
    if (follows(to, from)) return m_legs[to].Reversed();
    return SplineLeg::Straight(Point(from), Point(to));
}

float Spline::Length() const {
    float length = 0;
    for (const SplineLeg& leg : m_legs) length += leg.Length();
    return length;
}

SplinePoint Spline::At(float distance) const {
    for (const SplineLeg& leg : m_legs) {
        // The last leg takes whatever remains, including a distance past the end.
        if (distance <= leg.Length() || &leg == &m_legs.back()) return leg.At(distance);
        distance -= leg.Length();
    }
    return {m_points.empty() ? kZero : m_points.front()};
}

Vec3 Spline::PointOrExtension(int index) const {
    const int count = PointCount();
    if (m_closed) return m_points[(index + count) % count];
    // Mirrors the neighbour through the end point: 1 and 3 give -1.
    if (index < 0) return 2.0f * m_points[0] - m_points[1];
    if (index >= count) return 2.0f * m_points[count - 1] - m_points[count - 2];
    return m_points[index];
}

}  // namespace engine
