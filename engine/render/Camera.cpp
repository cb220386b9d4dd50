/*
 * Converts between the world, the viewport and screen pixels, and keeps the enabled cameras in a
 * list that the static lookups search. The projection matrix and the point conversions must agree,
 * or a picked point would miss what is drawn there. Both therefore build on the same field of
 * view, aspect and picture shift, and a change to one side has to reach the other.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/render/EnabledList.h"
#include "engine/render/world/Light.h"
#include "engine/render/world/Sky.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine {

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("nearClip", &Camera::nearClip);
    fields.Add("farClip", &Camera::farClip);
    fields.Add("orthographicSize", &Camera::orthographicSize);
    fields.Add("cullingMask", &Camera::cullingMask);
    fields.Add("depth", &Camera::depth);
    fields.Add("clear", &Camera::clear);
    fields.Add("backgroundColor", &Camera::backgroundColor);
    fields.Add("targetTexture", &Camera::targetTexture);
    fields.Add("risesOverCover", &Camera::risesOverCover);
    fields.Add("sky", &Camera::sky);
    fields.Add("sun", &Camera::sun);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : EnabledList<Camera>::All()) {
        if (camera->Object().HasTag(kMainTag)) return camera;
    }
    return {};
}

Ref<Camera> Camera::OnScreen() {
    Ref<Camera> shown;
    for (const Ref<Camera> camera : All()) {
        if (!camera->targetTexture && camera->clear != CameraClear::Depth) shown = camera;
    }
    return shown;
}

std::vector<Ref<Camera>> Camera::All() {
    const std::span<Camera* const> enabled = EnabledList<Camera>::All();
    std::vector<Ref<Camera>> cameras(enabled.begin(), enabled.end());
    // Stable, so that cameras of equal depth keep the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return camera->depth; });
    return cameras;
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    const Quat inverse = glm::conjugate(Object().Rotation());
    // The inverse of the object's position and rotation; its scale is left out and does not affect
    // the view.
    return ComposeMatrix(inverse * -Object().Position(), inverse, kOne);
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtentAt(nearClip);
    // The shift is later multiplied in on the left, so it moves the picture equally at all
    // distances.
    const Mat4 projection = orthographicSize
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
    // The clip space runs from -1 to 1: twice the viewport's span.
    return glm::translate(Mat4(1), Vec3(PictureShift() * 2.0f, 0)) * projection;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = Object().InverseTransformDirection(world - Object().Position());
    // Keeps the division finite for a point in the camera's own plane; the Z returned is still the
    // true one.
    const float distance = std::abs(local.z) < kEpsilon ? kEpsilon : local.z;
    // With an orthographic half height of 5 and no shift, a point 2.5 up comes out at 2.5 / 5 *
    // 0.5 + 0.5 = 0.75.
    return {Vec2(local) / HalfExtentAt(distance) * 0.5f + 0.5f + PictureShift(), local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 local(((Vec2(viewport) - PictureShift()) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z);
    return Object().Position() + Object().TransformDirection(local);
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    // How much the view widens per unit of distance. In perspective the extent at 0 is zero, which
    // leaves the extent at 1; in an orthographic view the two cancel, so all rays run parallel.
    const Vec2 slope = ((viewport - PictureShift()) * 2.0f - 1.0f) * (HalfExtentAt(1) - HalfExtentAt(0));
    return {ViewportToWorldPoint({viewport, nearClip}), Object().TransformDirection(Normalized(Vec3(slope, 1)))};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(screen / PixelSize());
}

void Camera::OnEnable() {
    EnabledList<Camera>::Add(this);
}

void Camera::OnDisable() {
    EnabledList<Camera>::Remove(this);
}

Vec2 Camera::HalfExtentAt(float distance) const {
    const float halfHeight = orthographicSize.value_or(distance * std::tan(fieldOfView * 0.5f * kDegToRad));
    return {halfHeight * Aspect(), halfHeight};
}

Vec2 Camera::PictureShift() const {
    if (!risesOverCover || targetTexture) return {0, 0};
    // If the free area starts 100 pixels above the safe area on a screen 1000 high, the picture
    // rises by 0.1.
    return {0, (Screen::FreeArea().y - Screen::SafeArea().y) / PixelSize().y};
}

}  // namespace engine
