/*
 * Holds two bodies together with a Bullet constraint on behalf of a `Joint`. Bullet's bodies come
 * and go, so `BeginStep` compares the bodies it was built for with the present ones and builds
 * again when they differ. An end without a dynamic body is held by a shapeless `Obstacle` that
 * follows its object, or stays at the origin for the world. `Drop` undoes all of this and clears
 * both ends, which makes the next `BeginStep` start afresh if the joint can still hold.
 */
#include "engine/physics/simulation/Link.h"

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Simulation.h"

namespace engine::physics {
namespace {

// A hinge whose range reaches this gets no limit at all.
constexpr float kFullTurn = 360;
constexpr float kConeCorrectionPerStep = 0.2f;

/// Bullet's hinge turns about its frame's Z, and its cone opens along X.
constexpr Vec3 kHingeAxis = kForward;
constexpr Vec3 kConeAxis = kRight;

bool IsEnabled(Ref<Rigidbody> rigidbody) {
    return rigidbody && rigidbody->IsActiveAndEnabled();
}

}  // namespace

btRigidBody& Link::End::Native() const {
    return body ? body->Native() : obstacle->Native();
}

Pose Link::End::ObjectPose() const {
    return rigidbody ? Pose::Of(rigidbody->Object()) : Pose{};
}

// Bullet measures from a body's centre of mass, an obstacle from its object's origin. An anchor of
// (0, 1, 0) at scale 2, with the centre of mass at (0, 0.5, 0), ends up at (0, 1.5, 0).
btTransform Link::End::Frame(Vec3 anchor, Quat rotation) const {
    const Vec3 scale = rigidbody ? rigidbody->Object().WorldScale() : kOne;
    return ToBullet(Pose{anchor * scale - (body ? body->CenterOfMass() : kZero), rotation});
}

Link::Link(Joint& joint) : m_joint(joint), m_simulation(Simulation::Around(joint.Object())) {
    m_own.rigidbody = joint.GetComponent<Rigidbody>();
    m_connected.rigidbody = joint.connectedBody;
    InvalidateBodies();
    m_simulation->Add(*this);
}

Link::~Link() {
    // The constraint refers to the Bullet bodies that `InvalidateBodies` throws away, so it has to
    // go first.
    Drop();
    InvalidateBodies();
    m_simulation->Remove(*this);
}

// Has them forget their contacts and what they knew of this joint.
void Link::InvalidateBodies() const {
    for (const End* end : {&m_own, &m_connected}) {
        if (Body* body = Body::Of(end->rigidbody)) body->Invalidate();
    }
}

void Link::BeginStep(StepTime time) {
    if (!CanHold()) return Drop();
    // After a `Drop` both ends are null, while `CanHold` has made sure of at least one dynamic
    // body. So this builds, and the constraint exists from here on.
    if (m_own.body != Body::Of(m_own.rigidbody) || m_connected.body != Body::Of(m_connected.rigidbody)) Build();

    for (const auto& [end, other] : {std::pair(&m_own, &m_connected), std::pair(&m_connected, &m_own)}) {
        if (!end->obstacle) continue;
        end->obstacle->Follow(end->ObjectPose(), time);
        // `other` has a body, because `CanHold` refuses two ends without one. Asleep, it would not
        // follow the moving anchor.
        if (end->obstacle->IsMoving()) other->body->WakeUp();
    }
    if (m_constraint->getConstraintType() == CONETWIST_CONSTRAINT_TYPE) {
        auto& cone = static_cast<btConeTwistConstraint&>(*m_constraint);
        // Only the bias changes; the limits are passed back as they were. A step of 0.02 gives
        // 0.2, one of 0.01 gives 0.1.
        cone.setLimit(cone.getSwingSpan1(), cone.getSwingSpan2(), cone.getTwistSpan(), cone.getLimitSoftness(),
                      kConeCorrectionPerStep * DynamicsWorld::CorrectionScale(time.step));
    }
}

bool Link::CanHold() const {
    const Body* own = Body::Of(m_own.rigidbody);
    const Body* connected = Body::Of(m_connected.rigidbody);
    const auto isElsewhere = [this](const Body* body) { return body && &body->Home() != m_simulation.get(); };
    // Equal means either a body tied to itself or two ends with no dynamic body, where nothing
    // could be moved.
    if (own == connected || isElsewhere(own) || isElsewhere(connected)) return false;
    if (!own && connected->Carries(m_joint.Object())) return false;
    // Only an empty id stands for the world. A partner that has an id but is gone or disabled
    // makes the joint let go instead of pinning it in place.
    const bool isTiedToWorld = m_connected.rigidbody.Id().IsEmpty();
    return IsEnabled(m_own.rigidbody) && (isTiedToWorld || IsEnabled(m_connected.rigidbody));
}

void Link::Build() {
    Drop();
    Attach(m_own);
    Attach(m_connected);
    if (!m_joint.enableCollision && m_connected.rigidbody) {
        // Noted on whichever ends are dynamic, since an obstacle end has no body to keep it.
        if (m_own.body) m_own.body->PassThrough(m_connected.rigidbody);
        if (m_connected.body) m_connected.body->PassThrough(m_own.rigidbody);
    }
    const auto* hinge = dynamic_cast<const HingeJoint*>(&m_joint);
    // A joint that is neither kind makes this cast throw.
    m_constraint = hinge ? BuildHinge(*hinge) : BuildCone(dynamic_cast<const CharacterJoint&>(m_joint));
    m_simulation->World().addConstraint(m_constraint.get());
}

void Link::Attach(End& end) {
    end.body = Body::Of(end.rigidbody);
    if (end.body) {
        end.body->SteadyForJoint();
    } else {
        end.obstacle = std::make_unique<Obstacle>(m_simulation->World(), m_noShape, end.ObjectPose());
    }
}

std::unique_ptr<btTypedConstraint> Link::BuildHinge(const HingeJoint& hinge) const {
    const Quat basis = FromToRotation(kHingeAxis, hinge.axis);
    // The connected body is Bullet's A and the own body its B. The two frames coincide when the
    // own body is turned by `m_restRotation` relative to the other, which makes that pose angle 0.
    auto constraint = std::make_unique<btHingeConstraint>(
        m_connected.Native(), m_own.Native(), m_connected.Frame(hinge.m_connectedAnchor, hinge.m_restRotation * basis),
        m_own.Frame(hinge.anchor, basis), /*useReferenceFrameA=*/true);
    if (hinge.maxAngle - hinge.minAngle < kFullTurn) {
        constraint->setLimit(hinge.minAngle * kDegToRad, hinge.maxAngle * kDegToRad, /*softness=*/1, /*biasFactor=*/1);
    }
    return constraint;
}

std::unique_ptr<btTypedConstraint> Link::BuildCone(const CharacterJoint& cone) const {
    const Quat basis = FromToRotation(kConeAxis, cone.axis);
    // Read from right to left: X is turned onto the joint's axis, then onto the cone's middle if
    // one is given, then into the connected body's frame. The twist axis of the own body stays at
    // `axis`.
    const Quat middle = cone.m_restRotation * FromToRotation(cone.axis, cone.coneAxis.value_or(cone.axis)) * basis;
    auto constraint = std::make_unique<btConeTwistConstraint>(m_connected.Native(), m_own.Native(),
                                                              m_connected.Frame(cone.m_connectedAnchor, middle),
                                                              m_own.Frame(cone.anchor, basis));
    // The same limit for both swings makes the cone round.
    constraint->setLimit(cone.swingLimit * kDegToRad, cone.swingLimit * kDegToRad, cone.twistLimit * kDegToRad);
    return constraint;
}

void Link::Release(const Body& body) {
    if (m_own.body == &body || m_connected.body == &body) Drop();
}

void Link::Drop() {
    if (!m_constraint) return;
    // The world and the constraint hold bare pointers, so the constraint leaves the world before
    // it is destroyed, and the obstacles go last.
    m_simulation->World().removeConstraint(m_constraint.get());
    m_constraint.reset();
    for (End* end : {&m_own, &m_connected}) {
        // A sleeping body would stay hanging where the joint had held it.
        if (end->body) end->body->WakeUp();
        end->body = nullptr;
        end->obstacle.reset();
    }
}

}  // namespace engine::physics
