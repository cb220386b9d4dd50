/*
 * Ties the UI to the frame: the pointer and the layout run as phases of the frame loop, the
 * drawing as a layer of the overlay. They share one list of canvases, which enter it when enabled
 * and leave it when disabled. Drawing runs from back to front: the world canvases, then the `Gui`
 * drawings, then the screen canvases. A canvas is drawn by walking its elements and giving each
 * enabled graphic a painter set up for that element.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Gui.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Painter.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/Elements.h"

namespace engine {

namespace {

constexpr float kLockedSaturation = 0.1f;

/// Elements near their authored size share one raster, so that a popup that scales in rasterises no more than twice.
float RasterZoom(float zoom) {
    // A zoom of 0.3 gives 0.5, while 0.6 and 1.2 both give 1. From 1.25 on, the zoom passes
    // through unchanged.
    if (zoom < 0.6f) return 0.5f;
    return zoom < 1.25f ? 1 : zoom;
}

void DrawCanvas(Batch2D& batch, const Canvas& canvas, const Mat4& worldToScreen, float pixelsPerUnit) {
    const float canvasScale = std::abs(canvas.Object().WorldScale().y);
    // Each element's scale is divided by this one below, so a flattened canvas has to leave first.
    if (canvasScale == 0) return;
    VisitElements(canvas, [&](const Element& element) {
        if (element.alpha <= 0) return;
        const SceneObject& object = *element.object;
        for (const Component* component : object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component);
            if (!graphic || !graphic->IsEnabled()) continue;
            // The painter lasts for one graphic, so its clip is popped again before the next
            // graphic starts.
            Painter painter(batch,
                            {.toScreen = worldToScreen * object.LocalToWorld(),
                             .pixelsPerUnit = pixelsPerUnit * RasterZoom(std::abs(object.WorldScale().y) / canvasScale),
                             .alpha = element.alpha,
                             .saturation = element.isDimmed ? kLockedSaturation : 1,
                             .clip = element.clip});
            graphic->Draw(painter, element.rect);
        }
    });
}

Mat4 WorldToScreen(const Camera& camera) {
    const Vec2 half = Screen::Size() * 0.5f;
    // Stretches the range -1 to 1 over the screen: at 800 pixels wide, -1 lands on 0 and 1 on 800.
    // The perspective divide is left to `Painter::DrawQuad`.
    return ComposeMatrix(Vec3(half, 0), kIdentity, Vec3(half, 1)) * camera.ProjectionMatrix() * camera.ViewMatrix();
}

/// Turns the object about its own origin until it lies as the camera does.
Mat4 TurnToFace(const SceneObject& object, const Camera& camera) {
    const Quat turn = camera.Object().Rotation() * glm::conjugate(object.Rotation());
    // The turn runs about the world's origin and would carry the object away. The offset p - turn
    // * p brings its position p back to where it was.
    return ComposeMatrix(object.Position() - turn * object.Position(), turn, kOne);
}

}  // namespace

UiSystem::UiSystem() {
    FrameLoop::At(Phase::Pointer).Add(&m_router, &PointerRouter::Process);
    FrameLoop::At(Phase::Effects).Add(this, &UiSystem::LayOut);
    Overlay::At(OverlayLayer::Ui).Add(this, &UiSystem::Draw);
}

std::vector<Ref<Canvas>> UiSystem::ScreenCanvases() const {
    std::vector<Ref<Canvas>> canvases = m_canvases;
    std::erase_if(canvases, [](Ref<Canvas> canvas) { return !canvas->IsOnScreen(); });
    // Canvases of equal order keep their order in the list, so the one enabled last is in front.
    std::ranges::stable_sort(canvases, {}, [](Ref<Canvas> canvas) { return canvas->SortOrder(); });
    return canvases;
}

void UiSystem::LayOut() {
    for (const Ref<Canvas> canvas : m_canvases) {
        ErrorBoundary::Run("the layout", canvas.Get(), [&] { canvas->Refresh(); });
    }
    Gui::Record();
}

void UiSystem::Draw(Batch2D& batch) const {
    DrawWorldCanvases(batch);
    {
        Painter painter(batch, {});
        Gui::Replay(painter);
    }
    // `Canvas::CoverScreen` has already put these canvases in screen pixels, so they need no
    // further matrix.
    for (const Ref<Canvas> canvas : ScreenCanvases()) DrawCanvas(batch, *canvas, Mat4(1), canvas->ScaleFactor());
}

void UiSystem::DrawWorldCanvases(Batch2D& batch) const {
    // A camera drawn over the main one hides the world behind its own picture, and the world's labels with it.
    const Ref<Camera> camera = Camera::OnScreen();
    if (!camera) return;
    const auto depthOf = [&](Ref<Canvas> canvas) {
        return camera->WorldToViewportPoint(canvas->Object().Position()).z;
    };

    std::vector<Ref<Canvas>> canvases = m_canvases;
    std::erase_if(canvases, [&](Ref<Canvas> canvas) {
        // Canvases behind the camera or before its near plane are dropped here, as are those on
        // layers it does not show.
        return canvas->IsOnScreen() || depthOf(canvas) < camera->nearClip ||
               !camera->cullingMask.Contains(canvas->Object().Layer());
    });
    // The farthest goes first, so that nearer canvases cover it.
    std::ranges::stable_sort(canvases, std::greater(), depthOf);

    for (const Ref<Canvas> canvas : canvases) {
        const SceneObject& object = canvas->Object();
        // Measures the canvas's size on screen by projecting its origin and a point one canvas
        // unit above it, along the camera's up. If they land 3 pixels apart, a unit is 3 pixels.
        const Vec3 unitUp = object.Position() + camera->Object().Up() * object.WorldScale().y;
        const float pixelsPerUnit =
            camera->WorldToScreenPoint(unitUp).y - camera->WorldToScreenPoint(object.Position()).y;
        const Mat4 turn = canvas->FacesCamera() ? TurnToFace(object, *camera) : Mat4(1);
        DrawCanvas(batch, *canvas, WorldToScreen(*camera) * turn, std::abs(pixelsPerUnit));
    }
}

}  // namespace engine
