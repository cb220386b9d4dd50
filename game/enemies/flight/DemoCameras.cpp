/*
 * Small scene components that each work alone, once per frame. The two cameras place themselves in
 * LateUpdate, so that they follow where the target ended up after the frame's Update calls. The
 * turret picks its target afresh in each Update, turns part of the way and fires once it is lined
 * up. The scene loader just waits for a key.
 */
#include "game/enemies/flight/DemoCameras.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "game/flow/levels/LevelManager.h"

namespace Flight {

void CameraFollow::Describe(engine::Fields<CameraFollow>& fields) {
    fields.Add("target", &CameraFollow::target);
    fields.Add("distance", &CameraFollow::distance);
    fields.Add("height", &CameraFollow::height);
    fields.Add("heightDamping", &CameraFollow::heightDamping);
    fields.Add("rotationDamping", &CameraFollow::rotationDamping);
    fields.Add("Rotation", &CameraFollow::Rotation);
    fields.Add("wantedRotationAngle", &CameraFollow::wantedRotationAngle);
}

void CameraFollow::LateUpdate() {
    if (!target) return;
    // With Rotation off, the angle keeps its last or configured value, and the camera stays on
    // that side however the target turns.
    if (Rotation) wantedRotationAngle = target->EulerAngles().y;
    const float delta = Time::Delta();
    // Closes a share of the remaining angle: damping 3 and a 0.02 second frame give 6 percent. The
    // clamp keeps a long frame from overshooting.
    const float heading =
        engine::LerpAngle(Object().EulerAngles().y, wantedRotationAngle, engine::Clamp01(rotationDamping * delta));
    const float wantedHeight = target->Position().y + height;
    const float newHeight = engine::Lerp(Object().Position().y, wantedHeight, engine::Clamp01(heightDamping * delta));
    Vec3 position = target->Position() - engine::Euler(0, heading, 0) * engine::kForward * distance;
    // The offset above carries the target's own height, so the damped height has to replace it
    // before the position is set.
    position.y = newHeight;
    Object().SetPosition(position);
    Object().LookAt(target->Position());
}

void NextLevel::Describe(engine::Fields<NextLevel>& fields) {
    fields.Add("NextLvl", &NextLevel::NextLvl);
}

void NextLevel::Update() {
    if (!engine::Input::WasPressed(engine::Key::Space)) return;
    const std::string scene = engine::Scenes::NameAt(NextLvl);
    if (!scene.empty()) engine::Scenes::LoadNow(scene);
}

void AILook::Describe(engine::Fields<AILook>& fields) {
    fields.Add("TargetTag", &AILook::TargetTag);
    fields.Add("Range", &AILook::Range);
    fields.Add("TurnSpeed", &AILook::TurnSpeed);
    fields.Add("FireRate", &AILook::FireRate);
    fields.Add("FireAngle", &AILook::FireAngle);
    fields.Add("Bullet", &AILook::Bullet);
    fields.Add("Muzzle", &AILook::Muzzle);
}

Ref<SceneObject> AILook::Nearest() const {
    Ref<SceneObject> nearest;
    // Starting from Range makes the one comparison serve as range check and nearest check; an
    // object exactly at Range is left out.
    float best = Range;
    for (const std::string& tag : TargetTag) {
        for (const auto& candidate : engine::FindAllWithTag(tag)) {
            if (const float distance = glm::distance(candidate->Position(), Object().Position()); distance < best) {
                best = distance;
                nearest = candidate;
            }
        }
    }
    return nearest;
}

void AILook::Update() {
    const Ref<SceneObject> target = Nearest();
    if (!target) return;
    const Vec3 offset = target->Position() - Object().Position();
    // A target on the same spot gives no direction to look along.
    if (glm::length(offset) < 1e-5f) return;
    const Quat look = engine::LookRotation(offset);
    Object().SetRotation(engine::Slerp(Object().Rotation(), look, engine::Clamp01(TurnSpeed * Time::Delta())));
    if (engine::Angle(Object().Forward(), offset) > FireAngle || Time::Now() < m_nextShot || !Bullet) return;
    // FireRate is the wait between shots in seconds, so a larger value fires more slowly.
    m_nextShot = Time::Now() + FireRate;
    const SceneObject& muzzle = Muzzle ? *Muzzle : Object();
    engine::Instantiate(Bullet, muzzle.Position(), muzzle.Rotation(), Managers::LevelManager::LevelObject());
}

void OrbitCamera::Describe(engine::Fields<OrbitCamera>& fields) {
    fields.Add("target", &OrbitCamera::target);
    fields.Add("distance", &OrbitCamera::distance);
    fields.Add("distanceMin", &OrbitCamera::distanceMin);
    fields.Add("distanceMax", &OrbitCamera::distanceMax);
    fields.Add("xSpeed", &OrbitCamera::xSpeed);
    fields.Add("ySpeed", &OrbitCamera::ySpeed);
    fields.Add("yMinLimit", &OrbitCamera::yMinLimit);
    fields.Add("yMaxLimit", &OrbitCamera::yMaxLimit);
    fields.Add("zoomSpeed", &OrbitCamera::zoomSpeed);
    fields.Add("smoothing", &OrbitCamera::smoothing);
}

void OrbitCamera::Start() {
    const Vec3 angles = Object().EulerAngles();
    m_yaw = angles.y;
    // Folds the angle into a signed one, 350 becoming -10, so that the pitch limits, which may be
    // negative, compare correctly.
    m_pitch = engine::DeltaAngle(0, angles.x);
    m_distance = distance;
}

void OrbitCamera::LateUpdate() {
    if (!target) return;
    using engine::Input;
    if (Input::IsHeld(engine::Key::Pointer)) {
        const Vec2 axes = Input::PointerAxes();
        m_yaw += axes.x * xSpeed * 0.02f;
        m_pitch = std::clamp(m_pitch - axes.y * ySpeed * 0.02f, yMinLimit, yMaxLimit);
    }
    distance = std::clamp(distance - Input::Scroll() * zoomSpeed, distanceMin, distanceMax);
    // The scroll moves distance at once; m_distance, which places the camera, eases after it.
    m_distance = engine::Lerp(m_distance, distance, engine::Clamp01(smoothing * Time::Delta()));
    const Quat rotation = engine::Euler(m_pitch, m_yaw, 0);
    Object().SetPose(target->Position() - rotation * engine::kForward * m_distance, rotation);
}

}  // namespace Flight
