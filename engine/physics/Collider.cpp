/*
 * Ties a collider to its simulation shape, which exists only while the collider is enabled.
 * Reshape replaces the shape when a setting it was built from changes, and the geometric queries
 * call Sync before reading it, so that they see the object's present pose.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/simulation/Shape.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

namespace engine {
namespace {

struct TriangleCollector : btTriangleCallback {
    void processTriangle(btVector3* triangle, int /*part*/, int /*index*/) override {
        for (const btVector3& corner : std::span(triangle, 3)) corners.push_back(physics::FromBullet(corner));
    }

    std::vector<Vec3> corners;
};

std::vector<Vec3> TrianglesOf(const btCollisionShape& shape) {
    TriangleCollector collector;
    // Whatever is not concave is cast to convex, so the shape must be one or the other. If no hull
    // can be built, the list stays empty.
    if (shape.isConcave()) {
        btVector3 min;
        btVector3 max;
        // The shape's own bounds serve as the query box, so that no triangle is filtered out.
        shape.getAabb(btTransform::getIdentity(), min, max);
        static_cast<const btConcaveShape&>(shape).processAllTriangles(&collector, min, max);
    } else if (btShapeHull hull(static_cast<const btConvexShape*>(&shape)); hull.buildHull(0)) {
        for (const unsigned index : std::span(hull.getIndexPointer(), hull.numIndices())) {
            collector.corners.push_back(physics::FromBullet(hull.getVertexPointer()[index]));
        }
    }
    return std::move(collector.corners);
}

}  // namespace

// Defined here, where Shape is a complete type, because the unique pointer must be able to delete
// it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("isTrigger", &Collider::m_isTrigger);
    fields.Add("friction", &Collider::m_friction);
    fields.Add("bounciness", &Collider::m_bounciness);
}

void Collider::OnEnable() {
    m_shape = std::make_unique<physics::Shape>(*this);
}

void Collider::OnDisable() {
    m_shape.reset();
}

void Collider::OnParentChanged() {
    if (m_shape && !m_shape->IsStillAttached()) Reshape();
}

void Collider::Reshape() {
    // A disabled collider needs nothing, as OnEnable builds from the current settings. The new
    // shape is constructed before the old one is destroyed, so both exist for a moment.
    if (m_shape) m_shape = std::make_unique<physics::Shape>(*this);
}

void Collider::SetTrigger(bool trigger) {
    // Setting the same value again costs no rebuild.
    if (std::exchange(m_isTrigger, trigger) != trigger) Reshape();
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        Rigidbody* body = object->FindComponent<Rigidbody>();
        // A body that does not hold colliders is passed over, and the search goes on upwards.
        if (body && body->m_holdsColliders) return body;
    }
    return {};
}

Bounds Collider::WorldBounds() const {
    if (!m_shape) return Bounds::Around(Object().Position(), kZero);
    m_shape->Sync();
    return m_shape->WorldBounds();
}

std::vector<Vec3> Collider::WorldTriangles() const {
    if (!m_shape) return {};
    m_shape->Sync();
    std::vector<Vec3> corners = TrianglesOf(*m_shape->Geometry().shape);
    for (Vec3& corner : corners) corner = m_shape->WorldPose().Shifted(corner).position;
    return corners;
}

Ref<SceneObject> RaycastHit::HitTransform() const {
    if (!collider) return {};
    const Ref<Rigidbody> body = collider->AttachedRigidbody();
    // A hit on a child's collider counts as a hit on the object that carries the body.
    return body ? body->Object() : collider->Object();
}

}  // namespace engine
