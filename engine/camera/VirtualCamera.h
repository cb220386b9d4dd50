#pragma once

#include "engine/camera/CameraStage.h"
#include "engine/core/Time.h"

#include <optional>

namespace engine {

/// A point of view that a `CameraBrain` may show. Activating its object offers it; of those on offer, the highest
/// priority wins, and then the latest. The stages on its object move it; without any it shows the object's own pose.
class VirtualCamera : public Component {
public:
    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    int priority = 0;
    /// Only a brain of the same channel shows it.
    int channel = 0;
    /// Each time it comes on it starts from the view on screen, and stays there for want of a target.
    bool startsFromView = false;
    /// The time that its damping, travel and noise run in.
    TimeBase timeBase = TimeBase::Game;

    static void Describe(Fields<VirtualCamera>& fields);

    /// The camera that a brain of this channel should show, if any is on offer.
    static Ref<VirtualCamera> Foremost(int channel);

    /// Runs the stages for this frame and moves the object. The brain calls it while the camera is on screen.
    CameraPose Solve();
    /// Makes the next `Solve` start afresh, without lag.
    void Snap() { m_fresh = true; }

private:
    void OnEnable() override;
    void OnDisable() override;

    CameraStep BeginStep();
    void RunStages(CameraStage::Role role, CameraPose& pose, const CameraStep& step) const;

    std::optional<Vec3> m_lastFollowPosition;
    bool m_fresh = true;
};

}  // namespace engine
