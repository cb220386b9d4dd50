/*
 * Records a joint's rest pose once, when it wakes, and holds a `Link` only while the joint is
 * enabled. Disabling drops the link but keeps the rest pose, so a later link starts from the same
 * one.
 */
#include "engine/physics/Joints.h"

#include "engine/physics/simulation/Link.h"

namespace engine {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Describe(Fields<Joint>& fields) {
    fields.Add("connectedBody", &Joint::connectedBody);
    fields.Add("anchor", &Joint::anchor);
    fields.Add("axis", &Joint::axis);
    fields.Add("enableCollision", &Joint::enableCollision);
}

void Joint::Awake() {
    // The search starts at the parent, so it does not find the body on the joint's own object.
    if (!connectedBody && Object().Parent()) connectedBody = Object().Parent()->GetComponentInParent<Rigidbody>();
    m_connectedAnchor = Object().TransformPoint(anchor);
    m_restRotation = Object().Rotation();
    if (!connectedBody) return;
    // For an unturned, unscaled body at (3, 0, 0), a world anchor of (5, 0, 0) becomes (2, 0, 0).
    m_connectedAnchor = connectedBody->Object().InverseTransformPoint(m_connectedAnchor);
    m_restRotation = glm::conjugate(connectedBody->Object().Rotation()) * m_restRotation;
}

void Joint::OnEnable() {
    m_link = std::make_unique<physics::Link>(*this);
}

void Joint::OnDisable() {
    m_link.reset();
}

void HingeJoint::Describe(Fields<HingeJoint>& fields) {
    fields.Extends<Joint>();
    fields.Add("minAngle", &HingeJoint::minAngle);
    fields.Add("maxAngle", &HingeJoint::maxAngle);
}

void CharacterJoint::Describe(Fields<CharacterJoint>& fields) {
    fields.Extends<Joint>();
    fields.Add("coneAxis", &CharacterJoint::coneAxis);
    fields.Add("swingLimit", &CharacterJoint::swingLimit);
    fields.Add("twistLimit", &CharacterJoint::twistLimit);
}

}  // namespace engine
