#pragma once

#include "engine/Engine.h"

#include <string>
#include <vector>

namespace Flight {

/// A chase camera that trails its target at a set distance and height.
class CameraFollow : public engine::Component {
public:
    Ref<SceneObject> target;
    float distance = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;
    /// Trails behind the target's heading rather than a fixed one.
    bool Rotation = false;
    /// The heading it trails at, in degrees.
    float wantedRotationAngle = 0;

    static void Describe(engine::Fields<CameraFollow>& fields);

private:
    void LateUpdate() override;
};

/// Loads another scene when space is pressed.
class NextLevel : public engine::Component {
public:
    /// Its place in the list of scenes.
    int NextLvl = 0;

    static void Describe(engine::Fields<NextLevel>& fields);

private:
    void Update() override;
};

/// A turret that turns towards the nearest object with one of its tags in range, and fires at it.
class AILook : public engine::Component {
public:
    std::vector<std::string> TargetTag{"Enemy"};
    float Range = 100;
    float TurnSpeed = 2;
    float FireRate = 1;
    /// Within this many degrees of the target it fires.
    float FireAngle = 5;
    Template Bullet;
    Ref<SceneObject> Muzzle;

    static void Describe(engine::Fields<AILook>& fields);

private:
    void Update() override;

    Ref<SceneObject> Nearest() const;

    float m_nextShot = 0;
};

/// A camera that orbits its target as the mouse drags, and zooms with the wheel within limits.
class OrbitCamera : public engine::Component {
public:
    Ref<SceneObject> target;
    float distance = 20;
    float distanceMin = 5;
    float distanceMax = 60;
    float xSpeed = 120;
    float ySpeed = 120;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    float zoomSpeed = 5;
    float smoothing = 5;

    static void Describe(engine::Fields<OrbitCamera>& fields);

private:
    void Start() override;
    void LateUpdate() override;

    float m_yaw = 0;
    float m_pitch = 20;
    float m_distance = 20;
};

}  // namespace Flight
