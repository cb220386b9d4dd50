/*
 * Keeps a screen canvas scaled and centred on the screen, and enlists enabled canvases with the
 * `UiSystem`. `Awake` lays out inactive elements too; later refreshes cover the active ones.
 */
#include "engine/ui/layout/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/layout/Elements.h"

namespace engine {

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("space", &Canvas::m_space);
    fields.Add("referenceSize", &Canvas::m_referenceSize);
    fields.Add("sortOrder", &Canvas::m_sortOrder);
    fields.Add("facesCamera", &Canvas::m_facesCamera);
}

float Canvas::ScaleFactor() const {
    const Vec2 fit = Screen::Size() / m_referenceSize;
    // A screen of 1080 by 2400 with a reference of 1080 by 1920 gives 1, the smaller of 1 and
    // 1.25. The lower bound keeps `ScreenArea` from dividing by zero.
    return std::max(std::min(fit.x, fit.y), kEpsilon);
}

Rect Canvas::ScreenArea() const {
    const Vec2 half = Screen::Size() * 0.5f / ScaleFactor();
    return Rect::FromCorners(-half, half);
}

void Canvas::Refresh() {
    if (IsOnScreen()) CoverScreen();
    LayOutTree(Object(), Include::Active);
}

void Canvas::Awake() {
    if (IsOnScreen()) CoverScreen();
    LayOutTree(Object(), Include::Inactive);
}

void Canvas::OnEnable() {
    PerRun<UiSystem>::Get().Add(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* system = PerRun<UiSystem>::Peek()) system->Remove(*this);
}

void Canvas::CoverScreen() {
    SceneObject& object = Object();
    const Vec3 outerScale = object.Parent() ? object.Parent()->WorldScale() : kOne;
    // No local scale can make up for a parent scaled to zero, so the canvas stays as it was.
    if (outerScale.x * outerScale.y * outerScale.z == 0) return;
    // Cancels the parent's scale: under a parent of 2, a factor of 1 needs a local scale of 0.5.
    const Vec3 scale = ScaleFactor() / outerScale;
    const Vec3 center(Screen::Size() * 0.5f, 0);
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
    if (object.Position() != center || object.Rotation() != kIdentity) object.SetPose(center, kIdentity);
}

}  // namespace engine
