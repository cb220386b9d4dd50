/*
 * Keeps a body's settings, velocities and waiting forces on the component, and a `physics::Body`
 * beside them while it is enabled and dynamic. Forces add up by mode in `m_pending` until the body
 * takes them in at a step, and the step's velocities are written back here. `Enter` makes the body
 * anew when it is enabled, disabled, switched to or from kinematic, or moved to another
 * simulation. Changes of mass, centre or rotation freeze call only `Invalidate`.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Simulation.h"

namespace engine {
namespace {

/// The point of the solid colliders' bounds that is nearest to `point`.
Vec3 NearestPoint(const Rigidbody& body, Vec3 point) {
    // Starting from the centre of mass gives a body without solid colliders a usable answer.
    Vec3 nearest = body.WorldCenterOfMass();
    for (const Ref<Collider> collider : body.Colliders()) {
        if (collider->IsTrigger()) continue;
        const Bounds bounds = collider->WorldBounds();
        // For bounds from 0 to 2 on each axis, the point (5, 1, 1) gives (2, 1, 1). A point inside
        // the bounds gives itself.
        const Vec3 candidate = glm::clamp(point, bounds.min, bounds.max);
        if (glm::distance(candidate, point) < glm::distance(nearest, point)) nearest = candidate;
    }
    return nearest;
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields.Add("mass", &Rigidbody::m_mass);
    fields.Add("drag", &Rigidbody::m_drag);
    fields.Add("angularDrag", &Rigidbody::m_angularDrag);
    fields.Add("maxAngularVelocity", &Rigidbody::m_maxAngularVelocity);
    fields.Add("useGravity", &Rigidbody::m_useGravity);
    fields.Add("isKinematic", &Rigidbody::m_isKinematic);
    fields.Add("freezeRotation", &Rigidbody::m_freezeRotation);
    fields.Add("centerOfMass", &Rigidbody::m_centerOfMass);
    fields.Operation("SetKinematic", &Rigidbody::SetKinematic);
}

void Rigidbody::OnEnable() {
    m_holdsColliders = true;
    Enter();
}

void Rigidbody::OnDisable() {
    // Cleared before `Enter`, so that no new body is made and the colliders are reshaped without
    // this one.
    m_holdsColliders = false;
    m_velocity = {};
    m_pending = {};
    Enter();
}

void Rigidbody::OnParentChanged() {
    if (!m_body) return;
    if (physics::Simulation::Around(Object()).get() != &m_body->Home()) Enter();
    m_body->Home().NoteNewParent();
}

void Rigidbody::Enter() {
    // The old body leaves its simulation before a new one joins. The colliders come last, when
    // `m_body` is already settled.
    m_body.reset();
    if (m_holdsColliders && !m_isKinematic) m_body = std::make_unique<physics::Body>(*this);
    for (const Ref<Collider> collider : Colliders()) collider->Reshape();
}

void Rigidbody::Invalidate() {
    if (m_body) m_body->Invalidate();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the same value again must not cost the body its velocity and waiting forces.
    if (std::exchange(m_isKinematic, kinematic) == kinematic) return;
    m_velocity = {};
    m_pending = {};
    // While disabled, only the flag changes; `OnEnable` acts on it later.
    if (m_holdsColliders) Enter();
}

void Rigidbody::SetUseGravity(bool use) {
    if (std::exchange(m_useGravity, use) != use) WakeUp();
}

void Rigidbody::SetMass(float mass) {
    if (std::exchange(m_mass, mass) != mass) Invalidate();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    if (std::exchange(m_freezeRotation, freeze) != freeze) Invalidate();
}

Vec3 Rigidbody::CenterOfMass() const {
    return m_centerOfMass ? *m_centerOfMass : Object().InverseTransformPoint(WorldCenterOfMass());
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
    if (std::exchange(m_centerOfMass, local) != local) Invalidate();
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    if (!m_body) return Object().TransformPoint(m_centerOfMass.value_or(kZero));
    // The body's centre already includes the object's scale, so it is only turned and shifted
    // here.
    return Object().Position() + Object().TransformDirection(m_body->CenterOfMass());
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (m_isKinematic) return;
    m_velocity.linear = velocity;
    if (velocity != kZero) WakeUp();
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (m_isKinematic) return;
    m_velocity.angular = velocity;
    if (velocity != kZero) WakeUp();
}

Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) const {
    // Turning at (0, 0, 2), a point 3 along x from the centre gains (0, 6, 0).
    return m_velocity.linear + glm::cross(m_velocity.angular, worldPoint - WorldCenterOfMass());
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (m_isKinematic || force == kZero) return;
    Pending(mode).linear += force;
    WakeUp();
}

void Rigidbody::AddRelativeForce(Vec3 localForce, ForceMode mode) {
    AddForce(Object().TransformDirection(localForce), mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    AddForce(force, mode);
    const Vec3 torque = glm::cross(worldPoint - WorldCenterOfMass(), force);
    // Angular entries for `Acceleration` and `VelocityChange` are added to the spin without regard
    // to inertia. Multiplying by the mass turns the push into a true torque: an acceleration of 3
    // at an arm of 2 on a mass of 4 gives 24.
    switch (mode) {
        case ForceMode::Acceleration: return AddTorque(torque * m_mass, ForceMode::Force);
        case ForceMode::VelocityChange: return AddTorque(torque * m_mass, ForceMode::Impulse);
        default: return AddTorque(torque, mode);
    }
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (m_isKinematic || torque == kZero) return;
    Pending(mode).angular += torque;
    WakeUp();
}

void Rigidbody::AddRelativeTorque(Vec3 localTorque, ForceMode mode) {
    AddTorque(Object().TransformDirection(localTorque), mode);
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float upwardModifier, ForceMode mode) {
    const Vec3 struck = NearestPoint(*this, center);
    // With a radius of 10, a struck point 4 away gets 0.6 of the force, and one beyond 10 gets
    // none.
    const float fade = radius > 0 ? Clamp01(1 - glm::distance(struck, center) / radius) : 1;
    const Vec3 away = Normalized(WorldCenterOfMass() - center + kUp * upwardModifier);
    // A centre that coincides with the body's has no direction away from it, so the push goes up.
    const Vec3 push = (away == kZero ? kUp : away) * force * fade;
    switch (mode) {
        case ForceMode::Force: return AddForceAtPosition(push * physics::kStandardStep, struck, ForceMode::Impulse);
        case ForceMode::Acceleration:
            return AddForceAtPosition(push * physics::kStandardStep, struck, ForceMode::VelocityChange);
        default: return AddForceAtPosition(push, struck, mode);
    }
}

bool Rigidbody::IsSleeping() const {
    return m_body && m_body->IsSleeping();
}

void Rigidbody::WakeUp() {
    if (m_body) m_body->WakeUp();
}

std::vector<Ref<Collider>> Rigidbody::Colliders() const {
    std::vector<Ref<Collider>> found;
    CollectColliders(Object(), found);
    return found;
}

void Rigidbody::CollectColliders(const SceneObject& object, std::vector<Ref<Collider>>& found) const {
    for (Component* component : object.Components()) {
        auto* collider = dynamic_cast<Collider*>(component);
        // A collider without a shape is not in the simulation and is passed over.
        if (collider && collider->m_shape) found.emplace_back(collider);
    }
    for (const SceneObject* child : object.Children()) {
        const Rigidbody* other = child->FindComponent<Rigidbody>();
        // An enabled body below keeps its whole branch to itself, while a disabled one leaves its
        // colliders to the body above.
        if (!other || !other->m_holdsColliders) CollectColliders(*child, found);
    }
}

}  // namespace engine
