#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

class Light;
struct Sky;

/// What a camera starts from. `Depth` keeps the picture of the cameras before it.
enum class CameraClear { Sky, Color, Depth };

/// Draws the scene as seen along its object's forward axis, while it is enabled.
class Camera : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// When set there is no perspective, and this is half the height of the view.
    std::optional<float> orthographicSize;
    LayerMask cullingMask;
    /// Cameras draw in rising order of depth. Only one that clears to the sky draws shadows and fog.
    float depth = 0;
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor = kClear;
    /// A render target to draw into in place of the screen.
    Asset<Texture> targetTexture;
    /// When set, the picture on the screen rises by what covers its bottom edge, such as a banner ad (see
    /// `Screen::FreeArea`), as the screens that keep to the free area do: what it frames stays where they leave room.
    bool risesOverCover = false;
    /// For a stage of its own: when set, these light what it sees, whatever the scene's time of day.
    Asset<Sky> sky;
    Ref<Light> sun;

    static void Describe(Fields<Camera>& fields);

    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras, in the order they draw.
    static std::vector<Ref<Camera>> All();
    /// The camera whose picture the screen shows: of those drawing to it, the last that clears what came before. None
    /// when no camera draws to the screen.
    static Ref<Camera> OnScreen();

    /// The size of the screen, or of the target texture.
    Vec2 PixelSize() const;
    float Aspect() const;
    /// From the world to a space with X right, Y up and Z ahead.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // The viewport runs from (0, 0) at the lower left to (1, 1), the screen likewise in pixels. Z is the distance ahead
    // of the camera; a point behind it has a negative Z and comes out mirrored through the centre.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// Starts on the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of the view at that distance.
    Vec2 HalfExtentAt(float distance) const;
    /// How far the picture is moved on the screen, in viewport units.
    Vec2 PictureShift() const;
};

}  // namespace engine
