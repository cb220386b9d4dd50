/*
 * Builds solids as shared points and faces that index them. Round shapes come down to a profile
 * for `Lathe`, which, like `Extrusion` and `Rod`, lays rings of points, joins neighbours with
 * `Bridge` and closes the ends with `CapEnds`; boxes and wedges list their corners directly. Faces
 * are wound so that `NormalOf` points outwards, and for that the ring helpers count on rings that
 * run anticlockwise seen from the end they build towards. `Transform`, `Taper` and `Jitter` change
 * a finished solid in place.
 */
#include "engine/render/model/Solid.h"

#include "engine/render/model/Noise.h"

#include <numeric>

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Twice the area; positive when the outline runs anticlockwise.
float SignedArea(std::span<const Vec2> outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area;
}

/// Half a side off the axes, so that an even polygon has a flat face towards each.
Vec2 AroundCircle(int side, int sides) {
    const float angle = (side + 0.5f) * 2 * kPi / sides;
    return {std::sin(angle), -std::cos(angle)};
}

std::vector<Vec2> Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> arc;
    for (int step = 0; step <= steps; ++step) {
        const float angle = Lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps) * kDegToRad;
        arc.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return arc;
}

int QuarterSteps(int sides) {
    // A quarter of the sides, rounded, so that curves along a profile are about as fine as its
    // rings: 10 sides give 3 steps and 6 give 2.
    return std::max(2, (sides + 2) / 4);
}

Solid::Face AddRing(Solid& solid, std::span<const Vec3> points) {
    Solid::Face ring(points.size());
    std::iota(ring.begin(), ring.end(), static_cast<int>(solid.points.size()));
    solid.points.insert(solid.points.end(), points.begin(), points.end());
    return ring;
}

/// Joins two rings that run anticlockwise seen from above. A ring of one point is a tip.
void Bridge(Solid& solid, const Solid::Face& lower, const Solid::Face& upper) {
    const std::size_t sides = std::max(lower.size(), upper.size());
    for (std::size_t i = 0; i < sides && sides > 1; ++i) {
        Solid::Face face{lower[i % lower.size()], upper[i % upper.size()], upper[(i + 1) % upper.size()],
                         lower[(i + 1) % lower.size()]};
        // Beside a tip, two of the four corners are the same point. `unique` drops the pair in the
        // middle, for an upper tip, and the next line the pair at the ends, for a lower one, which
        // leaves a triangle.
        face.erase(std::unique(face.begin(), face.end()), face.end());
        if (face.front() == face.back()) face.pop_back();
        solid.faces.push_back(std::move(face));
    }
}

void BridgeAll(Solid& solid, std::span<const Solid::Face> rings) {
    for (std::size_t i = 1; i < rings.size(); ++i) Bridge(solid, rings[i - 1], rings[i]);
}

void CapEnds(Solid& solid, const Solid::Face& bottom, const Solid::Face& top) {
    // A ring as it stands faces down, or back along a rod, so the top one is reversed. Tips need
    // no cap.
    if (bottom.size() > 2) solid.faces.push_back(bottom);
    if (top.size() > 2) solid.faces.emplace_back(top.rbegin(), top.rend());
}

/// For a convex solid around the origin.
void TurnFacesOutwards(Solid& solid) {
    for (Solid::Face& face : solid.faces) {
        if (glm::dot(solid.NormalOf(face), solid.points[face[0]]) < 0) std::ranges::reverse(face);
    }
}

bool IsEar(std::span<const Vec2> outline, const Solid::Face& corners, const Solid::Face& remaining) {
    const Vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
    // A straight corner counts as an ear too; its triangle has no area, and
    // `ModelBuilder::AddShape` skips it. Points that coincide with a corner do not block the ear.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(remaining, [&](int index) {
               const Vec2& p = outline[index];
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

/// Clips the ears of an anticlockwise outline. What is left of one that crosses itself stays open.
std::vector<Solid::Face> Triangulate(std::span<const Vec2> outline) {
    Solid::Face remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<Solid::Face> triangles;
    for (std::size_t i = 0; remaining.size() >= 3 && i < remaining.size();) {
        const std::size_t count = remaining.size();
        const Solid::Face corners{remaining[(i + count - 1) % count], remaining[i], remaining[(i + 1) % count]};
        if (IsEar(outline, corners, remaining)) {
            triangles.push_back(corners);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            // Starts over, since a removed corner can turn others into ears. The loop ends with
            // two corners left or after a full pass without an ear; a square gives {3, 0, 1} and
            // {3, 1, 2}.
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

std::vector<Vec3> InsetOutline(std::span<const Vec2> outline, float inset, float height) {
    constexpr float kSharpestMitre = 0.4f;
    std::vector<Vec3> points;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 in = Normalized(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 out = Normalized(outline[(i + 1) % outline.size()] - outline[i]);
        // Dividing by 1 plus the cosine of the turn moves both edges by `inset`: at a right angle,
        // directions (1, 0) and (0, 1) give (-1, 1). The floor of 0.4 holds back corners sharper
        // than about 53 degrees, which would otherwise shoot far inwards. The outline must run
        // anticlockwise, or this points outwards.
        const Vec2 inwards = Vec2(-in.y - out.y, in.x + out.x) / std::max(1 + glm::dot(in, out), kSharpestMitre);
        const Vec2 point = outline[i] + inwards * inset;
        points.emplace_back(point.x, height, point.y);
    }
    return points;
}

/// A box's corners are numbered by a bit for each axis.
Vec3 CornerSigns(int corner) {
    return {corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
}

/// The bits of the two other axes.
std::pair<int, int> OtherAxisBits(int axis) {
    return {1 << (axis + 1) % 3, 1 << (axis + 2) % 3};
}

Solid PlainBox(Vec3 half) {
    Solid solid;
    for (int corner = 0; corner < 8; ++corner) solid.points.push_back(half * CornerSigns(corner));
    for (int axis = 0; axis < 3; ++axis) {
        const auto [u, v] = OtherAxisBits(axis);
        // `side` is the corner where both other bits are 0, and adding u and v walks round the
        // face. Opposite sides get the same direction, so one of them faces inwards until
        // `TurnFacesOutwards` has run.
        for (const int side : {0, 1 << axis}) solid.faces.push_back({side, side + u, side + u + v, side + v});
    }
    return solid;
}

/// Each corner becomes three points, one on each side that meets there.
Solid BevelledBox(Vec3 half, float bevel) {
    const auto point = [](int corner, int axis) { return corner * 3 + axis % 3; };
    Solid solid;
    for (int corner = 0; corner < 8; ++corner) {
        for (const Vec3& axis : {kRight, kUp, kForward}) {
            // The point keeps its full distance along its own axis and draws back along the other
            // two: with a half of 1 and a bevel of 0.1, corner 7 gets (1, 0.9, 0.9), (0.9, 1, 0.9)
            // and (0.9, 0.9, 1). `point` relies on this order for axes 0, 1 and 2.
            solid.points.push_back((half - (kOne - axis) * bevel) * CornerSigns(corner));
        }
        solid.faces.push_back({point(corner, 0), point(corner, 1), point(corner, 2)});
    }
    for (int axis = 0; axis < 3; ++axis) {
        const auto [u, v] = OtherAxisBits(axis);
        for (const int side : {0, 1 << axis}) {
            solid.faces.push_back(
                {point(side, axis), point(side + u, axis), point(side + u + v, axis), point(side + v, axis)});
        }
        for (const int from : {0, u, v, u + v}) {
            const int to = from + (1 << axis);
            solid.faces.push_back(
                {point(from, axis + 1), point(to, axis + 1), point(to, axis + 2), point(from, axis + 2)});
        }
    }
    return solid;
}

/// A bevel leaves something of every side.
float LimitBevel(float bevel, float smallestHalf) {
    return std::min(bevel, smallestHalf * 0.95f);
}

}  // namespace

Solid Solid::Box(Vec3 size, float bevel) {
    const Vec3 half = size * 0.5f;
    Solid solid = bevel > 0 ? BevelledBox(half, LimitBevel(bevel, std::min({half.x, half.y, half.z}))) : PlainBox(half);
    TurnFacesOutwards(solid);
    return solid;
}

Solid Solid::Wedge(Vec3 size) {
    // Full height at -Z, sloping down to nothing at +Z. The faces are already listed outwards, so
    // `TurnFacesOutwards` is not needed.
    Solid solid{{{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}, {-1, 1, -1}, {1, 1, -1}},
                {{0, 1, 2, 3}, {0, 4, 5, 1}, {3, 2, 5, 4}, {0, 3, 4}, {1, 5, 2}}};
    for (Vec3& point : solid.points) point *= size * 0.5f;
    return solid;
}

Solid Solid::Cylinder(float radius, float height, float bevel, int sides) {
    const float top = height * 0.5f;
    if (bevel <= 0) return Lathe({{radius, -top}, {radius, top}}, sides);
    const float cut = LimitBevel(bevel, std::min(radius, top));
    return Lathe({{radius - cut, -top}, {radius, cut - top}, {radius, top - cut}, {radius - cut, top}}, sides);
}

Solid Solid::Cone(float radius, float height, int sides) {
    return Lathe({{radius, -height * 0.5f}, {0, height * 0.5f}}, sides);
}

Solid Solid::Sphere(Vec3 radii, int sides) {
    Solid solid = Lathe(Arc({}, 1, -90, 90, std::max(3, (sides + 1) / 2)), sides);
    for (Vec3& point : solid.points) point *= radii;
    return solid;
}

Solid Solid::Dome(Vec3 radii, int sides) {
    Solid solid = Lathe(Arc({}, 1, 0, 90, QuarterSteps(sides)), sides);
    for (Vec3& point : solid.points) point *= radii;
    return solid;
}

Solid Solid::Capsule(float radius, float height, int sides) {
    // `height` includes the round ends: a height of 3 and a radius of 0.5 put the centres at -1
    // and 1. A height below two radii leaves them a tiny distance apart, which gives nearly a
    // sphere.
    const float centre = std::max(height * 0.5f - radius, kEpsilon);
    std::vector<Vec2> profile = Arc({0, -centre}, radius, -90, 0, QuarterSteps(sides));
    for (const Vec2& point : Arc({0, centre}, radius, 0, 90, QuarterSteps(sides))) profile.push_back(point);
    return Lathe(std::move(profile), sides);
}

Solid Solid::Torus(float radius, float thickness, int sides) {
    constexpr int kTubeSides = 6;
    std::vector<Vec2> profile = Arc({radius, 0}, thickness, 0, 360, kTubeSides);
    // Rounding can leave the last point slightly off the first, and `Lathe` knows a loop by exact
    // equality.
    profile.back() = profile.front();
    return Lathe(std::move(profile), sides);
}

Solid Solid::Lathe(std::vector<Vec2> profile, int sides) {
    const bool isLoop = profile.front() == profile.back();
    std::vector<Vec2> section = profile;
    // An open profile is closed along the axis just to find its direction. One that runs the other
    // way is reversed, as rings joined in that order would face inwards.
    if (!isLoop) section.insert(section.end(), {{0, profile.back().y}, {0, profile.front().y}});
    if (SignedArea(section) < 0) std::ranges::reverse(profile);
    if (isLoop) profile.pop_back();

    Solid solid;
    std::vector<Face> rings;
    for (const Vec2& point : profile) {
        std::vector<Vec3> ring;
        for (int side = 0; side < (point.x > kEpsilon ? sides : 1); ++side) {
            const Vec2 around = AroundCircle(side, sides) * point.x;
            ring.emplace_back(around.x, point.y, around.y);
        }
        rings.push_back(AddRing(solid, ring));
    }
    BridgeAll(solid, rings);
    if (isLoop) {
        Bridge(solid, rings.back(), rings.front());
    } else {
        CapEnds(solid, rings.front(), rings.back());
    }
    return solid;
}

Solid Solid::Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    const float top = depth * 0.5f;
    const float cut = LimitBevel(bevel, top);

    Solid solid;
    std::vector<Face> rings{AddRing(solid, InsetOutline(outline, cut, -top))};
    if (cut > 0) {
        rings.push_back(AddRing(solid, InsetOutline(outline, 0, cut - top)));
        rings.push_back(AddRing(solid, InsetOutline(outline, 0, top - cut)));
    }
    rings.push_back(AddRing(solid, InsetOutline(outline, cut, top)));
    BridgeAll(solid, rings);
    // `InsetOutline` gives one point for each corner, in order, so a triangle of the outline's
    // indices fits both end rings.
    for (const Face& triangle : Triangulate(outline)) {
        const auto on = [&](const Face& ring) { return Face{ring[triangle[0]], ring[triangle[1]], ring[triangle[2]]}; };
        CapEnds(solid, on(rings.front()), on(rings.back()));
    }
    return solid;
}

Solid Solid::Rod(std::span<const Vec3> path, float startRadius, float endRadius, int sides) {
    Solid solid;
    std::vector<Face> rings;
    Quat frame = kIdentity;
    const std::size_t last = path.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 arriving = Normalized(path[i] - path[i == 0 ? 0 : i - 1]);
        const Vec3 leaving = Normalized(path[std::min(i + 1, last)] - path[i]);
        // Turns the previous frame to the new direction rather than starting afresh, so that rings
        // do not twist against each other. At a bend the ring faces halfway between the two
        // segments.
        frame = FromToRotation(frame * kUp, arriving + leaving) * frame;
        const float radius = Lerp(startRadius, endRadius, static_cast<float>(i) / last);

        std::vector<Vec3> ring;
        for (int side = 0; side < sides; ++side) {
            const Vec2 around = AroundCircle(side, sides) * radius;
            ring.push_back(path[i] + frame * Vec3(around.x, 0, around.y));
        }
        rings.push_back(AddRing(solid, ring));
    }
    BridgeAll(solid, rings);
    CapEnds(solid, rings.front(), rings.back());
    return solid;
}

Bounds Solid::GetBounds() const {
    Bounds bounds{points.front(), points.front()};
    for (const Vec3& point : points) bounds.Encapsulate(point);
    return bounds;
}

Vec3 Solid::NormalOf(const Face& face) const {
    const Vec3 first = points[face[0]];
    Vec3 area = kZero;
    for (std::size_t i = 2; i < face.size(); ++i)
        area += glm::cross(points[face[i - 1]] - first, points[face[i]] - first);
    // The faces of small parts have areas far below the length that `Normalized` takes for none.
    constexpr float kSmallestArea = 1e-10f;
    const float length = glm::length(area);
    // A face without area gets no direction; `ModelBuilder::AddShape` leaves such faces out.
    return length > kSmallestArea ? area / length : kZero;
}

void Solid::Transform(const Mat4& matrix) {
    for (Vec3& point : points) point = Vec3(matrix * Vec4(point, 1));
    // A mirroring matrix turns the winding inside out, so the faces are reversed to keep them
    // outwards.
    if (glm::determinant(matrix) >= 0) return;
    for (Face& face : faces) std::ranges::reverse(face);
}

void Solid::Taper(Vec2 topScale, Vec2 topShift) {
    const Bounds bounds = GetBounds();
    for (Vec3& point : points) {
        const float share = InverseLerp(bounds.min.y, bounds.max.y, point.y);
        // Scales about the Y axis, not the middle of the shape: with a top scale of 0.5 and a
        // shift of 0.2, x = 1 becomes 0.7 at the top and 0.85 halfway up.
        const Vec2 moved = Vec2(point.x, point.z) * Lerp(Vec2(1), topScale, share) + topShift * share;
        point = {moved.x, point.y, moved.y};
    }
}

void Solid::Jitter(float distance, int seed) {
    Noise noise(seed);
    // The braces fix the order of the three draws as x, y, z; parentheses would leave it open.
    // Faces share their points, so the solid does not tear.
    for (Vec3& point : points) point += Vec3{noise.Within(distance), noise.Within(distance), noise.Within(distance)};

    std::vector<Face> triangles;
    for (const Face& face : faces) {
        // The moved corners of a face need no longer lie in one plane, so each face is cut into a
        // fan of triangles with normals of their own.
        for (std::size_t i = 2; i < face.size(); ++i) triangles.push_back({face[0], face[i - 1], face[i]});
    }
    faces = std::move(triangles);
}

}  // namespace engine
