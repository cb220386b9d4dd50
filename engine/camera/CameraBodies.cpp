/*
 * Places the camera by a follow target or a path: each Apply works out a position and eases
 * towards it with the step's damping. OffsetFollow and FreeLook damp an anchor of their own and
 * add the offset to it in full. The others damp the position found in the pose, so they depend on
 * what the pose carries in. Without a target or path, the pose is left as it was.
 */
#include "engine/camera/CameraBodies.h"

namespace engine {

namespace {

Quat LevelRotation(Vec3 forward) {
    // Dropping the upward part of the direction leaves only the heading, so a target that pitches
    // or rolls does not tilt the result.
    return LookRotation(ProjectOnPlane(forward, kUp));
}

}  // namespace

void OffsetFollow::Describe(Fields<OffsetFollow>& fields) {
    fields.Add("offset", &OffsetFollow::offset);
    fields.Add("frame", &OffsetFollow::frame);
    fields.Add("damping", &OffsetFollow::damping);
    fields.Add("turnDamping", &OffsetFollow::turnDamping);
}

void OffsetFollow::Apply(CameraPose& pose, const CameraStep& step) {
    if (!step.follow) return;
    // The axes turn before the anchor moves, because the damping on the next line is given along
    // them.
    m_axes = Slerp(m_axes, WantedAxes(step), step.CatchUp(turnDamping));
    m_anchor = step.Damp(m_anchor, step.follow->Position(), m_axes, damping);
    // The offset is not damped itself, so it swings round exactly with the axes.
    pose.position = m_anchor + m_axes * offset;
}

Quat OffsetFollow::WantedAxes(const CameraStep& step) const {
    if (frame == Frame::World) return kIdentity;
    if (frame == Frame::Target) return step.follow->Rotation();
    if (frame == Frame::TowardsLookAt && step.lookAt) {
        const Vec3 line = ProjectOnPlane(step.lookAt->Position() - step.follow->Position(), kUp);
        // When the look-at target is straight above or below the followed one, the level line
        // vanishes and gives no heading; the code then falls through to the target's own heading,
        // as it does without a look-at target.
        if (Normalized(line) != kZero) return LookRotation(line);
    }
    return LevelRotation(step.follow->Forward());
}

void FramingFollow::Describe(Fields<FramingFollow>& fields) {
    fields.Add("targetOffset", &FramingFollow::targetOffset);
    fields.Add("distance", &FramingFollow::distance);
    fields.Add("damping", &FramingFollow::damping);
}

void FramingFollow::Apply(CameraPose& pose, const CameraStep& step) {
    if (!step.follow) return;
    // Backs away from the target along the camera's present view, so the rotation is read here and
    // not changed.
    const Vec3 wanted = step.follow->Position() + targetOffset - pose.rotation * kForward * distance;
    pose.position = step.Damp(pose.position, wanted, pose.rotation, damping);
}

void ThirdPersonFollow::Describe(Fields<ThirdPersonFollow>& fields) {
    fields.Add("shoulderOffset", &ThirdPersonFollow::shoulderOffset);
    fields.Add("cameraDistance", &ThirdPersonFollow::cameraDistance);
    fields.Add("damping", &ThirdPersonFollow::damping);
}

void ThirdPersonFollow::Apply(CameraPose& pose, const CameraStep& step) {
    if (!step.follow) return;
    // Taken over without damping, and before the position, which is built from it.
    pose.rotation = step.follow->Rotation();
    const Vec3 wanted = step.follow->Position() + pose.rotation * (shoulderOffset - kForward * cameraDistance);
    pose.position = step.Damp(pose.position, wanted, pose.rotation, damping);
}

void TrackedDolly::Describe(Fields<TrackedDolly>& fields) {
    fields.Add("path", &TrackedDolly::path);
    fields.Add("position", &TrackedDolly::position);
    fields.Add("travelTime", &TrackedDolly::travelTime);
    fields.Add("damping", &TrackedDolly::damping);
}

void TrackedDolly::Apply(CameraPose& pose, const CameraStep& step) {
    if (!path) return;
    // A fresh step or another path rebuilds the spline and restarts the journey; on other steps
    // both carry on.
    if (step.fresh || path != m_riddenPath) {
        m_riddenPath = path;
        m_spline = path->BuildSpline();
        m_travelled = 0;
    }
    // With a travel time, position is overwritten on each step; without one it keeps the value it
    // was given. The clock advances after it is read, so the ride starts exactly at 0, and 2
    // seconds into a 4-second ride position is 0.5.
    if (travelTime > 0) {
        position = SmoothStep(0, 1, m_travelled / travelTime);
        m_travelled += step.delta;
    }
    // Position is a fraction of the path, so 0.25 on a spline 20 long is the point 5 along it.
    const Vec3 wanted = path->ToWorld(m_spline.At(position * m_spline.Length())).position;
    pose.position = step.Damp(pose.position, wanted, path->Object().Rotation(), damping);
}

void FreeLook::Ring::Describe(Fields<Ring>& fields) {
    fields.Add("height", &Ring::height);
    fields.Add("radius", &Ring::radius);
}

void FreeLook::Describe(Fields<FreeLook>& fields) {
    fields.Add("bottom", &FreeLook::bottom);
    fields.Add("middle", &FreeLook::middle);
    fields.Add("top", &FreeLook::top);
    fields.Add("horizontalAxis", &FreeLook::horizontalAxis);
    fields.Add("verticalAxis", &FreeLook::verticalAxis);
    fields.Add("damping", &FreeLook::damping);
}

void FreeLook::Apply(CameraPose& pose, const CameraStep& step) {
    if (!step.follow) return;
    const auto behind = [](Ring ring) { return Vec3(0, ring.height, -ring.radius); };
    // The parabola that meets the three rings at 0, 0.5 and 1.
    const float t = Clamp01(verticalAxis);
    // The weights add up to 1. At t = 0.25 they are 0.375, 0.75 and -0.125, so ring heights of 0,
    // 2 and 4 give a height of 1.
    const Vec3 offset =
        behind(bottom) * ((1 - t) * (1 - 2 * t)) + behind(middle) * (4 * t * (1 - t)) + behind(top) * (t * (2 * t - 1));

    // The horizontal axis is an angle about the vertical, counted from the target's level heading,
    // so the orbit turns with the target.
    const Quat axes = LevelRotation(step.follow->Forward()) * AngleAxis(horizontalAxis, kUp);
    m_anchor = step.Damp(m_anchor, step.follow->Position(), axes, damping);
    // Only the anchor is damped, so a change of either axis moves the camera at once.
    pose.position = m_anchor + axes * offset;
}

}  // namespace engine
