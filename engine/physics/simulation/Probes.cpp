/*
 * Tests one shape at a time against another shape, a sphere, a ray or a moving sphere. Comparisons
 * of bounds come first, boxes get arithmetic of their own, and the rest goes to Bullet through
 * temporary collision objects. A cast clips itself to the shape's bounds, hands the remaining
 * stretch to the fitting test and turns Bullet's fraction back into a distance along the whole
 * ray. The tests read the geometry, pose and bounds that the shape has cached, so it has to be
 * synced beforehand.
 */
#include "engine/physics/simulation/Probes.h"

#include "engine/physics/simulation/Shape.h"
#include "engine/physics/simulation/Simulation.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine::physics {
namespace {

/// Stands in for a direction's zero, so that it can be divided by.
constexpr float kNearlyZero = 1e-20f;
constexpr float kPointRadius = 1e-4f;
/// Bullet's casts are exact only when short, so each covers just the shape's bounds and this much more.
constexpr float kLeadIn = 0.1f;
/// A sphere crosses triangles in hops of at least this length; one long sweep would try all that lie in its bounds.
constexpr float kShortestHop = 10;

/// A shape at a pose, in the form that Bullet's tests take.
struct Placed : btCollisionObject {
    // Bullet keeps the pointer and makes no copy, so the geometry must outlive this object.
    Placed(btCollisionShape& shape, const Pose& pose) {
        setCollisionShape(&shape);
        setWorldTransform(ToBullet(pose));
    }
    explicit Placed(const Shape& shape) : Placed(*shape.Geometry().shape, shape.WorldPose()) {}
};

struct DeepestContact : btCollisionWorld::ContactResultCallback {
    explicit DeepestContact(const btCollisionObject& target) : target(target) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int /*partA*/, int /*indexA*/,
                             const btCollisionObjectWrapper* /*b*/, int /*partB*/, int /*indexB*/) override {
        const float depth = -point.getDistance();
        // A gap makes the depth negative and is dropped, while a bare touch at 0 counts. After a
        // depth of 0.2, a point with 0.1 changes nothing.
        if (depth < (deepest ? deepest->depth : 0)) return 0;
        const Vec3 normal = FromBullet(point.m_normalWorldOnB);
        // Bullet may pass the pair in either order. Its normal points out of b, so it is turned
        // round when the target is a.
        deepest = a->getCollisionObject() == &target ? Penetration{FromBullet(point.m_positionWorldOnA), -normal, depth}
                                                     : Penetration{FromBullet(point.m_positionWorldOnB), normal, depth};
        return 0;
    }

    const btCollisionObject& target;
    std::optional<Penetration> deepest;
};

std::optional<Penetration> PenetrateWith(const Shape& shape, Placed intruder) {
    Placed target(shape);
    DeepestContact contact(target);
    shape.Home().World().contactPairTest(&intruder, &target, contact);
    return contact.deepest;
}

const btBoxShape* AsBox(const Shape& shape) {
    const btCollisionShape* native = shape.Geometry().shape.get();
    return native->getShapeType() == BOX_SHAPE_PROXYTYPE ? static_cast<const btBoxShape*>(native) : nullptr;
}

// Components too small to divide by become positive, whatever their sign: (0, 0, -1) gives (1e20,
// 1e20, -1).
Vec3 Reciprocal(Vec3 direction) {
    return 1.0f / glm::mix(direction, Vec3(kNearlyZero), glm::lessThan(glm::abs(direction), Vec3(kNearlyZero)));
}

}  // namespace

std::optional<Penetration> Penetrate(const Shape& shape, const Shape& intruder) {
    if (!Overlap(shape.WorldBounds(), intruder.WorldBounds())) return std::nullopt;
    return PenetrateWith(shape, Placed(intruder));
}

bool TouchesSphere(const Shape& shape, Vec3 center, float radius) {
    const Bounds& bounds = shape.WorldBounds();
    // If even the nearest point of the bounds is out of reach, so is the shape inside them.
    if (!AreNear(glm::clamp(center, bounds.min, bounds.max), center, radius)) return false;
    if (const btBoxShape* box = AsBox(shape)) {
        // In the box's own space, clamping the centre gives the nearest point of the box. With
        // half extents of 1, a centre at (3, 0, 0) clamps to (1, 0, 0) and touches from a radius
        // of 2 on.
        const Vec3 local = Pose{center}.RelativeTo(shape.WorldPose()).position;
        const Vec3 half = FromBullet(box->getHalfExtentsWithMargin());
        return AreNear(glm::clamp(local, -half, half), local, radius);
    }
    // The origin of a convex shape is taken to lie inside it, so a sphere that reaches it needs no
    // contact test.
    if (shape.Geometry().shape->isConvex() && AreNear(shape.WorldPose().position, center, radius)) return true;
    btSphereShape sphere(std::max(radius, kPointRadius));
    return PenetrateWith(shape, Placed(sphere, {center})).has_value();
}

// The inverse is computed from the normalised member, so `m_ray` must stay declared before
// `m_inverseDirection`. The unit direction also makes distances along the ray equal to world
// lengths.
Cast::Cast(Ray ray, float radius, float length)
    : m_ray{ray.origin, Normalized(ray.direction)},
      m_inverseDirection(Reciprocal(m_ray.direction)),
      m_radius(radius),
      m_length(length) {}

std::optional<Cast::Stretch> Cast::Clip(const Bounds& bounds) const {
    const float reach = m_radius + kLeadIn;
    const Vec3 toMin = (bounds.min - reach - m_ray.origin) * m_inverseDirection;
    const Vec3 toMax = (bounds.max + reach - m_ray.origin) * m_inverseDirection;
    // The ray is inside the grown bounds from its last entry into a pair of planes to its first
    // exit from one. Without a radius, a ray from x = 0 along +x meets bounds from 5 to 6 between
    // 4.9 and 6.1, if the cast is long enough.
    const Vec3 enter = glm::min(toMin, toMax);
    const Vec3 leave = glm::max(toMin, toMax);
    const Stretch inside{std::max({enter.x, enter.y, enter.z, 0.0f}), std::min({leave.x, leave.y, leave.z, m_length})};
    return inside.from < inside.to ? std::optional(inside) : std::nullopt;
}

bool Cast::StartsIn(const Shape& shape) const {
    // A shape that is not convex, such as a triangle mesh, is given no inside, so a ray without a
    // radius cannot start in it.
    return (m_radius > 0 || shape.Geometry().shape->isConvex()) && TouchesSphere(shape, m_ray.origin, m_radius);
}

RaycastHit Cast::HitAtStart(const Shape& shape) const {
    const Bounds& bounds = shape.WorldBounds();
    // With a radius the origin may lie outside the bounds; the clamp then moves the point to their
    // nearest place.
    return {shape.Owner(), glm::clamp(m_ray.origin, bounds.min, bounds.max), -m_ray.direction, 0};
}

std::optional<RaycastHit> Cast::Hit(const Shape& shape) const {
    const std::optional<Stretch> stretch = Clip(shape.WorldBounds());
    if (!stretch) return std::nullopt;
    if (m_radius <= 0) return AsBox(shape) ? RayAgainstBox(shape) : RayAgainst(shape, *stretch);
    if (shape.Geometry().shape->isConvex()) return SphereAgainst(shape, *stretch);

    const float hop = std::max(m_radius, kShortestHop);
    // A stretch of 25 with a radius of 0.5 takes three hops: 0 to 10, 10 to 20 and 20 to 25. They
    // run in order along the ray, so the first one that hits ends the search.
    const int hops = static_cast<int>(std::ceil((stretch->to - stretch->from) / hop));
    for (int i = 0; i < hops; ++i) {
        const float from = stretch->from + hop * i;
        if (const auto hit = SphereAgainst(shape, {from, std::min(from + hop, stretch->to)})) return hit;
    }
    return std::nullopt;
}

// Bullet treats a box as any convex shape: its edges come out round, and a large one is missed by centimetres.
std::optional<RaycastHit> Cast::RayAgainstBox(const Shape& shape) const {
    const Pose& pose = shape.WorldPose();
    const Vec3 half = FromBullet(AsBox(shape)->getHalfExtentsWithMargin());
    // Rotating into the box's space keeps lengths, so the distances found there hold for the world
    // ray too.
    const Vec3 origin = Pose{m_ray.origin}.RelativeTo(pose).position;
    const Vec3 inverse = Reciprocal(glm::conjugate(pose.rotation) * m_ray.direction);
    const Vec3 towards = glm::sign(inverse);
    const Vec3 enter = (-towards * half - origin) * inverse;
    const Vec3 leave = (towards * half - origin) * inverse;

    const float distance = std::max({enter.x, enter.y, enter.z});
    // A negative entry means that the ray starts in the box or has already left it behind, and
    // neither is a hit here.
    if (distance < 0 || distance > std::min({leave.x, leave.y, leave.z, m_length})) return std::nullopt;
    // The face entered last is the one that is hit, and its normal opposes the ray. From x = -3
    // along +x, a half extent of 1 is entered at 2 with the normal along -x. When entries tie, x
    // goes before y and y before z.
    const Vec3 face = distance == enter.x ? kRight : distance == enter.y ? kUp : kForward;
    return RaycastHit{shape.Owner(), m_ray.PointAt(distance), pose.rotation * (-towards * face), distance};
}

std::optional<RaycastHit> Cast::RayAgainst(const Shape& shape, Stretch stretch) const {
    const btTransform from = ToBullet(Pose{m_ray.PointAt(stretch.from)});
    const btTransform to = ToBullet(Pose{m_ray.PointAt(stretch.to)});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    Placed target(shape);
    btCollisionWorld::rayTestSingle(from, to, &target, target.getCollisionShape(), target.getWorldTransform(), result);
    if (!result.hasHit()) return std::nullopt;
    // The fraction covers the stretch alone: 0.5 of a stretch from 4 to 6 is a distance of 5.
    const float distance = Lerp(stretch.from, stretch.to, result.m_closestHitFraction);
    return RaycastHit{shape.Owner(), m_ray.PointAt(distance), Normalized(FromBullet(result.m_hitNormalWorld)),
                      distance};
}

std::optional<RaycastHit> Cast::SphereAgainst(const Shape& shape, Stretch stretch) const {
    const btTransform from = ToBullet(Pose{m_ray.PointAt(stretch.from)});
    const btTransform to = ToBullet(Pose{m_ray.PointAt(stretch.to)});
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    const btSphereShape sphere(m_radius);
    Placed target(shape);
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &target, target.getCollisionShape(),
                                        target.getWorldTransform(), result, /*allowedPenetration=*/0);
    if (!result.hasHit()) return std::nullopt;
    // The point is where the surfaces meet, while the distance is how far the sphere's centre has
    // travelled.
    return RaycastHit{shape.Owner(), FromBullet(result.m_hitPointWorld),
                      Normalized(FromBullet(result.m_hitNormalWorld)),
                      Lerp(stretch.from, stretch.to, result.m_closestHitFraction)};
}

}  // namespace engine::physics
