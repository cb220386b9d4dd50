/*
 * Ties a collider to its simulation: it caches geometry, pose and bounds, decides which shapes may
 * meet, and keeps an obstacle in the world for a solid collider without a dynamic body. `Refresh`
 * follows the object and has the geometry rebuilt when the scale has drifted, and `UpdateObstacle`
 * relies on its results. Whenever a solid shape of a dynamic body appears, vanishes or is rebuilt,
 * that body is invalidated.
 */
#include "engine/physics/simulation/Shape.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/PhysicsSystem.h"
#include "engine/physics/simulation/Simulation.h"

namespace engine::physics {
namespace {

/// The share by which the scale may drift before the geometry is built again.
constexpr float kScaleTolerance = 1e-3f;
/// A flat triangle mesh cannot be searched.
constexpr float kSmallestScale = 1e-4f;

// Keeps larger negative scales, so mirroring survives. `Refresh` later divides by the result,
// which therefore must not contain a zero.
Vec3 WithoutZeros(Vec3 scale) {
    return glm::mix(scale, Vec3(kSmallestScale), glm::lessThan(glm::abs(scale), Vec3(kSmallestScale)));
}

}  // namespace

Shape::Shape(Collider& collider)
    : m_object(collider.Object()),
      m_layer(m_object.Layer()),
      m_isTrigger(collider.IsTrigger()),
      m_isCharacter(dynamic_cast<CharacterController*>(&collider) != nullptr),
      m_collider(collider),
      m_rigidbody(collider.AttachedRigidbody()),
      m_simulation(Simulation::Around(m_object)) {
    m_isObstacle = !m_isTrigger && !DynamicBody();
    m_isMobile = m_rigidbody || m_isCharacter;
    m_simulation->Add(*this);
    InvalidateBody();
}

Shape::~Shape() {
    InvalidateBody();
    m_simulation->Remove(*this);
}

Body* Shape::DynamicBody() const {
    return Body::Of(m_rigidbody);
}

bool Shape::IsStillAttached() const {
    return m_collider.AttachedRigidbody() == m_rigidbody && Simulation::Around(m_object) == m_simulation;
}

void Shape::Refresh() {
    const bool isNew = !m_form.shape;
    const Vec3 scale = WithoutZeros(m_object.WorldScale());
    // The drift is a ratio: from a scale of 100, a change to 100.05 keeps the geometry and one to
    // 100.2 rebuilds it.
    if (isNew || !AreNear(scale / m_scale, kOne, kScaleTolerance)) Rebuild(scale);
    m_poseVersion = m_object.PoseVersion();

    const Quat rotation = m_form.turnsWithObject ? m_object.Rotation() : kIdentity;
    const Pose pose = Pose{m_object.Position(), rotation}.Shifted(m_form.center);
    // The first refresh has no earlier pose to compare with, so it does not count as a move.
    if (!isNew && pose != m_pose) m_isMobile = true;
    m_pose = pose;

    btVector3 min;
    btVector3 max;
    m_form.shape->getAabb(ToBullet(pose), min, max);
    m_bounds = {FromBullet(min), FromBullet(max)};
}

void Shape::Rebuild(Vec3 scale) {
    // The obstacle points at the old geometry, so it has to go before `m_form` is replaced.
    // `UpdateObstacle` makes another.
    m_obstacle.reset();
    InvalidateBody();
    m_form = m_collider.BuildForm(scale);
    // Lets `Behind` find the way back from Bullet's shape.
    m_form.shape->setUserPointer(this);
    m_scale = scale;
}

void Shape::InvalidateBody() const {
    if (Body* body = DynamicBody(); body && !m_isTrigger) body->Invalidate();
}

bool Shape::CanMeet(const Shape& other) const {
    // Two shapes without a body hold equal, empty references, and must not pass for parts of one
    // body.
    if (!m_rigidbody.Id().IsEmpty() && m_rigidbody == other.m_rigidbody) return false;
    return PhysicsSystem::Instance().LayersMeet(m_layer, other.m_layer) && !Excludes(other) && !other.Excludes(*this);
}

// Looks from this side alone, at its own ignore list, children and body, so `CanMeet` asks both
// shapes.
bool Shape::Excludes(const Shape& other) const {
    if (&m_object == &other.m_object || (m_isCharacter && other.m_object.IsUnder(m_object))) return true;
    const std::vector<Ref<Collider>>& ignored = m_collider.m_ignored;
    if (std::ranges::find(ignored, Ref(other.m_collider)) != ignored.end()) return true;
    const Body* body = DynamicBody();
    if (!body) return false;
    return body->PassesThrough(other.m_rigidbody) ||
           (!m_isTrigger && other.m_isObstacle && body->Carries(other.m_object));
}

Vec3 Shape::ApproachVelocity() const {
    if (const Body* body = DynamicBody()) return body->ApproachVelocity();
    return m_obstacle ? m_obstacle->Velocity() : kZero;
}

// Bullet multiplies the two frictions; roots make that their mean. It multiplies the bounciness too, so obstacles leave
// it to the body.
void Shape::ApplySurface(btCollisionObject& native) const {
    // Frictions of 0.4 and 0.9 give the root of 0.36, which is 0.6. A negative setting counts as
    // 0, since it has no root.
    native.setFriction(std::sqrt(std::max(m_collider.m_friction, 0.0f)));
    native.setRestitution(m_isObstacle ? 1 : m_collider.m_bounciness);
}

void Shape::UpdateObstacle(StepTime time) {
    if (m_obstacle) {
        // As long as the shape has not moved, the obstacle is still where it was made.
        if (m_isMobile) m_obstacle->Follow(m_pose, time);
    } else if (m_isObstacle) {
        m_obstacle = std::make_unique<Obstacle>(m_simulation->World(), *m_form.shape, m_pose);
        ApplySurface(m_obstacle->Native());
    }
}

}  // namespace engine::physics
