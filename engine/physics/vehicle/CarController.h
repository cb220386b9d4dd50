#pragma once

#include "engine/physics/Rigidbody.h"

#include <vector>

namespace engine {

/// Drives the dynamic body on its object on sprung wheels. Its rates are accelerations, so they suit any mass. While it
/// is disabled the car has no wheels and lies on its colliders.
class CarController : public Component {
public:
    /// Objects without colliders, at the hubs of the standing car. Those ahead of the centre of mass steer. The
    /// controller turns them and moves them with the springs.
    std::vector<Ref<SceneObject>> wheels;
    float wheelRadius = 0.4f;
    float suspensionTravel = 0.25f;
    /// In units per second.
    float topSpeed = 15;
    float acceleration = 6;
    float braking = 12;
    /// The most sideways acceleration that the tyres hold.
    float grip = 12;
    float maxSteerAngle = 35;

    static void Describe(Fields<CarController>& fields);

    /// Sets the controls, which stay until set again: `steering` from -1 (left) to 1, `throttle` from -1 (reverse) to
    /// 1, `brake` from 0 to 1.
    void Move(float steering, float throttle, float brake);
    /// Along its forward axis.
    float CurrentSpeed() const;

private:
    struct Wheel {
        Ref<SceneObject> object;
        Vec3 hub = kZero;  // in the car's space
        Quat restRotation = kIdentity;
        bool steers = false;
        float drop = 0;  // how far it hangs below `hub`
        float roll = 0;
    };

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void PushFromGround(Wheel& wheel);
    float DriveAcceleration(float speed) const;
    Quat SteerRotation(const Wheel& wheel) const;

    Ref<Rigidbody> m_body;
    std::vector<Wheel> m_wheels;
    float m_steering = 0;
    float m_throttle = 0;
    float m_brake = 0;
};

}  // namespace engine
