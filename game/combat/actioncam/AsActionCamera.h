#pragma once

#include "engine/Engine.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

namespace game {

class AsActionCamera;
class AsBullet;
class AsBulletHiter;

/// What a projectile reports its shot to. Without a camera in the scene the reports go nowhere.
class AsActionPreset : public engine::Component {
public:
    Ref<AsActionCamera> ActionCam;
    /// How far back this preset wants the camera.
    float BaseDistance = 0;

    static void Describe(engine::Fields<AsActionPreset>& fields);

    virtual void Shoot(SceneObject& projectile);
    virtual void FirstDetected(AsBullet& projectile, AsBulletHiter& receiver, Vec3 point);
    virtual void TargetDetected(AsBullet& projectile, AsBulletHiter& receiver, Vec3 point);
    virtual void TargetHited(AsBullet& projectile, AsBulletHiter& receiver, Vec3 point);
    virtual void OnBulletDestroy();

private:
    void Start() override;
};

/// An optional camera that follows a projectile to the target it is about to hit. Between actions it holds the pose in
/// which it was created, and keeps the time scale at 1 unless `HaveAnotherTimeSytem` is set.
class AsActionCamera : public engine::Component {
public:
    std::vector<Ref<AsActionPreset>> ActionPresets;
    int PresetIndex = 0;
    bool RandomIndex = true;

    // An action and a slow motion each last their duration from their stamp, in real time.
    float TimeDuration = 2;
    float timeTemp = 0;
    float SlowTimeDuration = 2;
    float slowtimeTemp = 0;
    float timeScaleTarget = 1;
    bool timeSetByCamera = false;
    /// Something else owns the time scale, which this camera then eases only while `timeSetByCamera` is set.
    bool HaveAnotherTimeSytem = false;

    bool InAction = false;
    bool Detected = false;
    bool HitTarget = false;
    bool Follow = false;
    bool disableTouch = false;

    Ref<SceneObject> ObjectLookAt;
    Ref<SceneObject> ObjectLookAtRoot;
    Ref<SceneObject> TargetShouldHit;
    Ref<SceneObject> CurrentBullet;
    /// Where the projectile was when it found its target.
    Vec3 PositionFirstDetect = engine::kZero;
    Vec3 PositionHit = engine::kZero;

    /// Where it is heading, less `BaseDistance` along its view.
    Vec3 cameraPosition = engine::kZero;
    float BaseDistance = 0;
    /// While it follows, it keeps `Length` times `LengthMult` from what it looks at, plus `CameraOffset`.
    float Length = 15;
    float LengthMult = 0;
    Vec3 CameraOffset = engine::kZero;
    Vec3 lookAtPosition = engine::kZero;
    Vec3 LookAtOffset = engine::kZero;
    float FOVTarget = 0;
    float FOVspeed = 0;

    /// In an action it stays in front of walls: whatever has no hit receiver and is not on `IgnoreCameraLayer`.
    bool CollisionEnabled = true;
    int IgnoreCameraLayer = 11;
    float ColliderOffset = 1;
    bool onWallCollision = false;

    /// On exactly while the camera is.
    Ref<engine::Light> SpotLight;

    static void Describe(engine::Fields<AsActionCamera>& fields);

    /// The preset for a new projectile; empty when there is none.
    Ref<AsActionPreset> GetPresets();
    /// Ends the action and returns to the rest pose.
    void ClearTarget();

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    void EaseTimeScale();
    void MoveCamera();
    void TestForWall();
    bool HasBulletPassedTarget() const;

    Ref<engine::Camera> m_camera;
    Vec3 m_restPosition = engine::kZero;
    Quat m_restRotation = engine::kIdentity;
    float m_restFieldOfView = 0;
    float m_initialFixedTimeStep = 1;
    float m_lengthCast = 0;
};

}  // namespace game
