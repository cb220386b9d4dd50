// The stages that decide where a virtual camera stands. A camera has at most one.
#pragma once

#include "engine/camera/CameraStage.h"
#include "engine/path/WaypointPath.h"

namespace engine {

/// Keeps an offset from the follow target.
class OffsetFollow : public CameraStage {
public:
    /// The axes of the offset: the world's, the target's heading, its whole rotation, or the level line from the follow
    /// target to the look-at target.
    enum class Frame { World, Heading, Target, TowardsLookAt };

    Vec3 offset{0, 2, -6};
    Frame frame = Frame::Heading;
    Vec3 damping = kZero;
    /// How slowly the camera swings round when those axes turn.
    float turnDamping = 0;

    static void Describe(Fields<OffsetFollow>& fields);
    void Apply(CameraPose& pose, const CameraStep& step) override;

private:
    Quat WantedAxes(const CameraStep& step) const;

    Quat m_axes = kIdentity;
    Vec3 m_anchor = kZero;
};

/// Slides, without turning, to keep the follow target in the middle of the view.
class FramingFollow : public CameraStage {
public:
    /// From the target to the point that is kept in the middle, in the world.
    Vec3 targetOffset = kZero;
    float distance = 10;
    /// Along the camera's own axes.
    Vec3 damping = kZero;

    static void Describe(Fields<FramingFollow>& fields);
    void Apply(CameraPose& pose, const CameraStep& step) override;
};

/// Looks the way the follow target does, from behind its shoulder.
class ThirdPersonFollow : public CameraStage {
public:
    Vec3 shoulderOffset = kZero;
    /// How far behind the shoulder; in front of it when negative.
    float cameraDistance = 2;
    Vec3 damping = kZero;

    static void Describe(Fields<ThirdPersonFollow>& fields);
    void Apply(CameraPose& pose, const CameraStep& step) override;
};

/// Rides a path, which may itself be moving, from its start to its end.
class TrackedDolly : public CameraStage {
public:
    Ref<WaypointPath> path;
    /// Where on the path the camera stands, from 0 to 1.
    float position = 0;
    /// When above 0, the camera runs the whole path in that many seconds each time it comes on.
    float travelTime = 0;
    /// Along the path object's axes.
    Vec3 damping = kZero;

    static void Describe(Fields<TrackedDolly>& fields);
    void Apply(CameraPose& pose, const CameraStep& step) override;

private:
    Ref<WaypointPath> m_riddenPath;
    Spline m_spline;
    float m_travelled = 0;
};

/// Orbits the follow target on a surface through three rings.
class FreeLook : public CameraStage {
public:
    struct Ring {
        float height = 0;
        float radius = 0;

        static void Describe(Fields<Ring>& fields);
    };

    Ring bottom{0.5f, 3};
    Ring middle{2.5f, 5};
    Ring top{5, 2};
    /// Degrees round the target; 0 is behind it.
    float horizontalAxis = 0;
    /// From 0 on the bottom ring to 1 on the top one.
    float verticalAxis = 0.5f;
    Vec3 damping = kZero;

    static void Describe(Fields<FreeLook>& fields);
    void Apply(CameraPose& pose, const CameraStep& step) override;

private:
    Vec3 m_anchor = kZero;
};

}  // namespace engine
