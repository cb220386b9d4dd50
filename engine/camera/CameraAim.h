#pragma once

#include "engine/camera/CameraStage.h"

namespace engine {

class TargetGroup;

/// Turns a virtual camera to its look-at target, keeping the horizon level.
class CameraAim : public CameraStage {
public:
    /// From the target to the point aimed at, along the target's own axes.
    Vec3 targetOffset = kZero;
    /// Where on the screen that point is kept, from (0, 0) at the lower left to (1, 1).
    Vec2 screenPosition{0.5f, 0.5f};
    float damping = 0;
    /// When the target is a `TargetGroup`, the view widens up to this angle to hold all its members.
    float widestFieldOfView = 0;

    static void Describe(Fields<CameraAim>& fields);
    Role StageRole() const override { return Role::Aim; }
    void Apply(CameraPose& pose, const CameraStep& step) override;

private:
    Quat RotationFor(Vec3 direction, float fieldOfView) const;
    float WideningFor(const TargetGroup& group, const CameraPose& pose) const;

    /// Degrees added to the camera's own field of view.
    float m_widening = 0;
};

}  // namespace engine
