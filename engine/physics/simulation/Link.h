#pragma once

#include "engine/physics/Joints.h"
#include "engine/physics/simulation/Obstacle.h"

#include <memory>

namespace engine::physics {

class Body;
class Simulation;

/// An enabled joint in its simulation. It has a constraint only while a dynamic body hangs on it.
class Link {
public:
    explicit Link(Joint& joint);
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link();

    void BeginStep(StepTime time);
    /// Drops the constraint if it is on that body.
    void Release(const Body& body);

private:
    /// One side: a dynamic body, or an obstacle that stands for a kinematic one or for the world.
    struct End {
        Ref<Rigidbody> rigidbody;
        Body* body = nullptr;
        std::unique_ptr<Obstacle> obstacle;

        btRigidBody& Native() const;
        Pose ObjectPose() const;
        /// A pose in the object's space as `Native` sees it.
        btTransform Frame(Vec3 anchor, Quat rotation) const;
    };

    bool CanHold() const;
    void Build();
    void Attach(End& end);
    std::unique_ptr<btTypedConstraint> BuildHinge(const HingeJoint& hinge) const;
    std::unique_ptr<btTypedConstraint> BuildCone(const CharacterJoint& cone) const;
    void Drop();
    void InvalidateBodies() const;

    Joint& m_joint;
    std::shared_ptr<Simulation> m_simulation;
    btEmptyShape m_noShape;
    End m_own;
    End m_connected;
    std::unique_ptr<btTypedConstraint> m_constraint;
};

}  // namespace engine::physics
