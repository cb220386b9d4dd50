#pragma once

#include "engine/assets/Describe.h"
#include "engine/camera/CameraPose.h"
#include "engine/scene/Component.h"

namespace engine {

/// What the stages of a virtual camera work from in one frame.
struct CameraStep {
    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;
    float delta = 0;
    /// The camera has just come on, or its target has jumped: nothing lags behind.
    bool fresh = false;

    /// The share of a gap to close in this frame. Dampings are the seconds it takes to close nearly all of it.
    float CatchUp(float damping) const;
    /// Moves from `current` towards `wanted`, with a damping for each axis of `frame`.
    Vec3 Damp(Vec3 current, Vec3 wanted, Quat frame, Vec3 damping) const;
};

/// One step in working out the pose of the virtual camera on the same object. A stage whose target is missing leaves
/// the pose as it is, so a camera that loses its target stays where it was.
class CameraStage : public Component {
public:
    /// What a stage decides, in the order they run. A shake is shown but not kept for the next frame.
    enum class Role { Body, Aim, Shake };

    virtual Role StageRole() const { return Role::Body; }
    virtual void Apply(CameraPose& pose, const CameraStep& step) = 0;
};

}  // namespace engine
