#pragma once

#include "engine/physics/Rigidbody.h"

#include <memory>
#include <optional>

namespace engine {

namespace physics {
class Link;
}

/// Ties the body on its object to another. The pose that the two have when the joint wakes is its rest pose, from
/// which limits count; so set the fields before that, with the `configure` form of `AddComponent`. A joint costs
/// nothing while both bodies are kinematic, and holds nothing once either is gone.
class Joint : public Component {
public:
    /// When empty: the nearest body above this object, or else the world.
    Ref<Rigidbody> connectedBody;
    /// The pivot, in this object's space.
    Vec3 anchor = kZero;
    /// In this object's space: what a hinge turns about, or the direction in which a limb points.
    Vec3 axis = kRight;
    /// Whether the two bodies collide with each other.
    bool enableCollision = false;

    ~Joint() override;
    static void Describe(Fields<Joint>& fields);

protected:
    Joint();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::Link;

    /// The rest pose in the connected body's space, or in the world's.
    Vec3 m_connectedAnchor = kZero;
    Quat m_restRotation = kIdentity;
    std::unique_ptr<physics::Link> m_link;
};

/// A knee, an elbow or a door. A positive angle turns the object as `AngleAxis(angle, axis)` does.
class HingeJoint : public Joint {
public:
    /// In degrees. A range of a full turn sets no limit.
    float minAngle = -180;
    float maxAngle = 180;

    static void Describe(Fields<HingeJoint>& fields);
};

/// A shoulder, a hip or a neck: `axis` swings within a cone, and the limb twists about it.
class CharacterJoint : public Joint {
public:
    /// The middle of the cone, in this object's space at rest; `axis` unless set.
    std::optional<Vec3> coneAxis;
    /// Degrees to either side.
    float swingLimit = 40;
    float twistLimit = 20;

    static void Describe(Fields<CharacterJoint>& fields);
};

}  // namespace engine
