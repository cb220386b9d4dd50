/*
 * Turns the camera so that the look-at point appears at a chosen place on the screen, and widens
 * the view when the target is a group that does not fit. Apply first works out the damped
 * widening, then the rotation for the widened angle, and adds the widening to the field of view
 * last. RotationFor depends on the field of view, so WideningFor calls it again for each angle it
 * tries.
 */
#include "engine/camera/CameraAim.h"

#include "engine/camera/TargetGroup.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {

// Each round halves the range, so a gap of 40 degrees shrinks to about 0.04.
constexpr int kFittingRounds = 10;

/// Half the width and height of the view at a depth of 1.
Vec2 HalfExtent(float fieldOfView) {
    const Vec2 screen = Screen::Size();
    return Vec2(screen.x / screen.y, 1) * std::tan(fieldOfView * kDegToRad / 2);
}

bool HoldsAll(const TargetGroup& group, const CameraPose& pose) {
    const Vec2 halfExtent = HalfExtent(pose.fieldOfView);
    return std::ranges::all_of(group.members, [&](const TargetGroup::Member& member) {
        if (!member.Counts()) return true;
        // The conjugate of a unit rotation is its inverse, so this is the member as the camera
        // sees it, with z as depth.
        const Vec3 seen = glm::conjugate(pose.rotation) * (member.target->Position() - pose.position);
        const Vec2 reach = glm::abs(Vec2(seen)) + member.radius;
        // With a half extent of 1 at depth 10, a member 8 up with radius 3 reaches 11 and does not
        // fit. One behind the camera has a negative depth and fails too.
        return reach.x <= halfExtent.x * seen.z && reach.y <= halfExtent.y * seen.z;
    });
}

}  // namespace

void CameraAim::Describe(Fields<CameraAim>& fields) {
    fields.Add("targetOffset", &CameraAim::targetOffset);
    fields.Add("screenPosition", &CameraAim::screenPosition);
    fields.Add("damping", &CameraAim::damping);
    fields.Add("widestFieldOfView", &CameraAim::widestFieldOfView);
}

void CameraAim::Apply(CameraPose& pose, const CameraStep& step) {
    if (step.lookAt) {
        const Vec3 point = step.lookAt->Position() + step.lookAt->TransformDirection(targetOffset);
        const Vec3 direction = Normalized(point - pose.position);
        if (direction != kZero) {
            // Looks straight along the undamped direction, because WideningFor takes the direction
            // back out of this pose's rotation.
            const CameraPose aimed{pose.position, LookRotation(direction), pose.fieldOfView};
            const TargetGroup* group = step.lookAt->FindComponent<TargetGroup>();
            const float catchUp = step.CatchUp(damping);
            m_widening = Lerp(m_widening, group ? WideningFor(*group, aimed) : 0, catchUp);

            const CameraPose wanted{pose.position, RotationFor(direction, pose.fieldOfView + m_widening)};
            pose.rotation = CameraPose::Blend(pose, wanted, catchUp).rotation;
        }
    }
    // Outside the condition, so the last widening is held when there is no target or it coincides
    // with the camera.
    pose.fieldOfView += m_widening;
}

Quat CameraAim::RotationFor(Vec3 direction, float fieldOfView) const {
    // The ray through the wanted screen position, in the camera's own space; the centre gives (0,
    // 0, 1).
    const Vec3 seen = Normalized(Vec3((screenPosition * 2.0f - 1.0f) * HalfExtent(fieldOfView), 1));
    // Pitch is settled first, so that the ray rises as steeply as the direction; yaw then turns it
    // without changing its height. The clamp keeps asin from NaN when the direction is too steep
    // for the ray to match.
    const float elevation = std::asin(std::clamp(direction.y / std::hypot(seen.y, seen.z), -1.0f, 1.0f));
    const float pitch = std::atan2(seen.y, seen.z) - elevation;
    const Vec3 pitched = Euler(pitch * kRadToDeg, 0, 0) * seen;
    const float yaw = std::atan2(direction.x, direction.z) - std::atan2(pitched.x, pitched.z);
    return Euler(pitch * kRadToDeg, yaw * kRadToDeg, 0);
}

float CameraAim::WideningFor(const TargetGroup& group, const CameraPose& pose) const {
    const auto fits = [&](float fieldOfView) {
        return HoldsAll(group, {pose.position, RotationFor(pose.rotation * kForward, fieldOfView), fieldOfView});
    };
    float tooNarrow = pose.fieldOfView;
    float wideEnough = widestFieldOfView;
    // A widest angle no larger than the camera's own, such as the default 0, turns widening off.
    if (wideEnough <= tooNarrow || fits(tooNarrow)) return 0;
    // The rotation that keeps the target in its place depends on the angle, so the angle is searched for.
    for (int round = 0; round < kFittingRounds; ++round) {
        const float between = (tooNarrow + wideEnough) / 2;
        (fits(between) ? wideEnough : tooNarrow) = between;
    }
    // If even the widest angle fails to hold the group, the search still ends there.
    return wideEnough - pose.fieldOfView;
}

}  // namespace engine
