#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/physics/simulation/DynamicsWorld.h"
#include "engine/physics/simulation/Pose.h"

#include <memory>
#include <vector>

namespace engine::physics {

class Shape;
class Simulation;

/// A dynamic `Rigidbody` in its simulation. It owns the true pose, of which the object shows a copy; velocities stay
/// with the component, so that Bullet's body can be thrown away and built again at any time between steps.
class Body {
public:
    explicit Body(Rigidbody& rigidbody);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    /// Null unless it is enabled and dynamic.
    static Body* Of(Ref<Rigidbody> rigidbody);
    /// The collider behind one side of a contact; `child` counts only in a compound.
    static const Shape* ShapeAt(const btCollisionObject& native, int child);

    Simulation& Home() const { return *m_simulation; }
    /// How many objects lie above its own.
    int Depth() const;
    /// Something kinematic that it carries must neither push it nor hold it: the two would chase each other for ever.
    bool Carries(const SceneObject& object) const { return object.IsUnder(m_object); }

    /// Drops Bullet's body and the joints on it.
    void Invalidate();
    /// Builds Bullet's body if need be.
    btRigidBody& Native();
    /// From the object's origin along its axes, at the world's scale.
    Vec3 CenterOfMass();
    bool IsSleeping() const { return m_native && !m_native->isActive(); }
    void WakeUp();

    /// Until the next `Invalidate`: makes the body steady on a joint, and lets it pass through a partner.
    void SteadyForJoint();
    void PassThrough(Ref<Rigidbody> partner) { m_passesThrough.push_back(partner); }
    bool PassesThrough(Ref<Rigidbody> other) const;

    /// Takes over whatever of the object's position and rotation is no longer as this body left it.
    void AdoptOutsideMove();
    void BeginStep(float seconds, Vec3 gravity);
    void EndStep();
    /// Puts the object `fraction` of the way through the last step. Bodies above it must have had their turn.
    void PlaceObject(float fraction);

    Vec3 ApproachVelocity() const { return m_approachVelocity; }
    Vec3 LastTravel() const { return m_pose.position - m_previous.position; }

private:
    /// A solid collider, placed as the object sees it.
    struct Part {
        Shape* shape;
        Pose pose;
        float share = 0;
    };

    void Build();
    std::vector<Part> CollectParts() const;
    btCollisionShape& BuildShape();
    Vec3 Inertia() const;
    bool HavePartsMoved() const;
    void ApplyPending(float seconds);
    void NotePlacement();

    Rigidbody& m_rigidbody;
    SceneObject& m_object;
    std::shared_ptr<Simulation> m_simulation;

    Pose m_pose;
    Pose m_previous;
    Pose m_lingering;
    Vec3 m_approachVelocity = kZero;
    bool m_awakeInStep = false;

    /// What `PlaceObject` last asked for, and what the object made of it.
    Pose m_asked;
    Pose m_placed;
    std::uint32_t m_placedVersion = 0;

    std::vector<Part> m_parts;
    std::vector<Ref<Rigidbody>> m_passesThrough;
    Vec3 m_centerOfMass = kZero;
    std::unique_ptr<btCollisionShape> m_ownShape;
    std::unique_ptr<btRigidBody> m_native;
};

}  // namespace engine::physics
