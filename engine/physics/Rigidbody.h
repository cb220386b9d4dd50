#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Collider;

namespace physics {
class Body;
}

enum class ForceMode {
    Force,           ///< acts through the next step
    Acceleration,    ///< the same, whatever the mass
    Impulse,         ///< acts at once, in the next step
    VelocityChange,  ///< the same, whatever the mass
};

/// Makes one solid thing of the colliders on its object and below it, down to the next body. A dynamic body is moved by
/// the simulation, and setting its object's pose puts it there. A kinematic one follows its object, pushes dynamic ones
/// aside, and ignores forces and velocities.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;
    static void Describe(Fields<Rigidbody>& fields);

    bool IsKinematic() const { return m_isKinematic; }
    /// Either way the body starts at rest.
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return m_useGravity; }
    void SetUseGravity(bool use);
    float Mass() const { return m_mass; }
    void SetMass(float mass);
    /// The rate at which speed decays, per second.
    float Drag() const { return m_drag; }
    void SetDrag(float drag) { m_drag = drag; }
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag) { m_angularDrag = drag; }
    /// Keeps contacts and torques from turning the body.
    void SetFreezeRotation(bool freeze);

    /// In the object's axes, unscaled. Until it is set, it is the middle of a dynamic body's solid colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const;

    Vec3 Velocity() const { return m_velocity.linear; }
    void SetVelocity(Vec3 velocity);
    /// In radians per second.
    Vec3 AngularVelocity() const { return m_velocity.angular; }
    void SetAngularVelocity(Vec3 velocity);
    Vec3 PointVelocity(Vec3 worldPoint) const;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);
    /// Throws the body away from a point `upwardModifier` below `center`. The force fades to nothing at `radius` from
    /// `center`, or not at all for a radius of 0. It lasts a standard step, so slow motion does not weaken it.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    /// The enabled colliders that belong to this body, triggers included.
    std::vector<Ref<Collider>> Colliders() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class Collider;
    friend class physics::Body;

    struct Motion {
        Vec3 linear = kZero;
        Vec3 angular = kZero;
    };

    /// What waits for the next step, by `ForceMode`.
    Motion& Pending(ForceMode mode) { return m_pending[static_cast<std::size_t>(mode)]; }
    /// Puts the body, and its colliders with it, into the simulation as it now is.
    void Enter();
    void Invalidate();
    void CollectColliders(const SceneObject& object, std::vector<Ref<Collider>>& found) const;

    float m_mass = 1;
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    float m_maxAngularVelocity = 15;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    bool m_freezeRotation = false;
    std::optional<Vec3> m_centerOfMass;

    bool m_holdsColliders = false;
    Motion m_velocity;
    std::array<Motion, 4> m_pending;
    std::unique_ptr<physics::Body> m_body;
};

}  // namespace engine
