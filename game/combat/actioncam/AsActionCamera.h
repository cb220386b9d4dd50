#pragma once

#include "engine/Engine.h"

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

    virtual void Shoot(SceneObject& projectile);
    virtual void FirstDetected(AsBullet& projectile, AsBulletHiter& receiver, Vec3 point);
};

/// An optional camera that follows a projectile to the target it is about to hit.
class AsActionCamera : public engine::Component {
public:
    std::vector<Ref<AsActionPreset>> ActionPresets;
    int PresetIndex = 0;
    bool RandomIndex = true;

    Ref<SceneObject> ObjectLookAt;
    Ref<SceneObject> ObjectLookAtRoot;
    Ref<SceneObject> TargetShouldHit;
    Ref<SceneObject> CurrentBullet;
    Vec3 PositionFirstDetect = engine::kZero;
    float BaseDistance = 0;
    bool Detected = false;

    /// The preset for a new projectile; empty when there is none.
    Ref<AsActionPreset> GetPresets();
};

}  // namespace game
