#pragma once

#include "engine/Engine.h"
#include "sdk/foundation/framework/SingletonBehaviour.h"

namespace engine {
class Camera;
}

namespace game {

/// The first-person aim: turns the pivot by the player's drag, pans while the finger rests at a side of the screen, and
/// keeps the aim target on what the middle of the view sees. Angles are in degrees.
class FPSController : public ZandrelGames::Nubrel::SingletonBehaviour<FPSController> {
public:
    /// The main camera when not set.
    Ref<engine::Camera> FPSCamera;
    /// The night-vision lights: the level switches the first, the camera director the second.
    Ref<SceneObject> NightVisionSpot;
    Ref<SceneObject> NightVisionSpotCamera;
    /// The pivot.
    Ref<SceneObject> FPSmain;
    /// What the body points its weapon at.
    Ref<SceneObject> AimTarget;
    // The guns set these.
    float sensitivityX = 15;
    float sensitivityY = 15;
    float sensitivityXMult = 1;
    float sensitivityYMult = 1;
    // Yaw and pitch limits, from where the aim opened.
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -60;
    float maximumY = 60;
    /// The field of view at which the sensitivities hold, the gun's own; the camera director sets it with the zoom. A
    /// narrower view turns by less for the same drag, so that the picture moves as far under the finger whether the aim
    /// has zoomed in further or not, or is still zooming.
    float sensitivityFieldOfView = 40;
    /// How fast the pivot follows.
    float Speed = 30;
    /// Breathing.
    bool Noise = false;
    float noiseX = 0.1f;
    float noiseY = 0.1f;

    /// The pivot's local rotation, from which the drag counts.
    Quat originalRotation = engine::kIdentity;

    static void Describe(engine::Fields<FPSController>& fields);

    /// This frame's drag.
    void Aim(Vec2 direction) { m_mouseDirection = direction; }
    /// Degrees of yaw and pitch for one unit of pointer axis, at the view's present zoom.
    Vec2 DegreesPerAxis() const;
    /// The recoil, which lifts the lowest pitch for a moment.
    void Stun(float degrees) { m_stunY = degrees; }
    void FpsControllerReset();

    static float ClampAngle(float angle, float min, float max);

private:
    void Start() override;
    void OnDisable() override;
    void Update() override;

    void ForgetDrag();
    void Breathe();
    bool IsDragging() const;
    void FollowDrag();
    void SpreadReticle() const;
    void TurnPivot();
    void PanTowards(float yaw);
    void PlaceAimTarget() const;

    Vec2 m_mouseDirection{0};
    /// Where the touch began.
    Vec2 m_anchor{0};
    // Yaw and pitch: where the drag has got to, and the smoothed value behind it.
    Vec2 m_wantedAngles{0};
    Vec2 m_angles{0};
    Vec2 m_breath{0};
    float m_stunY = 0;
};

}  // namespace game
