/*
 * Enabled cameras stand in a list for the run, from which a brain asks for the foremost of its
 * channel. Solving one runs the body stages, then the aim stages, on the object's own pose, and
 * writes the outcome back to the object. The next frame starts from there, which is what gives
 * damping something to trail from.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/core/PerRun.h"

namespace engine {

namespace {

/// A target that covers this much in one frame was put there, and is not chased.
constexpr float kTeleportDistance = 12;

struct CamerasOnOffer {
    std::vector<Ref<VirtualCamera>> oldestFirst;
};

}  // namespace

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields.Add("follow", &VirtualCamera::follow);
    fields.Add("lookAt", &VirtualCamera::lookAt);
    fields.Add("fieldOfView", &VirtualCamera::fieldOfView);
    fields.Add("priority", &VirtualCamera::priority);
    fields.Add("channel", &VirtualCamera::channel);
    fields.Add("startsFromView", &VirtualCamera::startsFromView);
    fields.Add("timeBase", &VirtualCamera::timeBase);
}

Ref<VirtualCamera> VirtualCamera::Foremost(int channel) {
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera> camera : PerRun<CamerasOnOffer>::Get().oldestFirst) {
        // The list runs from oldest to newest, so `>=` lets the later of two equal priorities win;
        // with `>` the older would stay in front.
        if (camera->channel == channel && (!best || camera->priority >= best->priority)) best = camera;
    }
    return best;
}

CameraPose VirtualCamera::Solve() {
    const CameraStep step = BeginStep();
    const CameraPose standing{Object().Position(), Object().Rotation(), fieldOfView};
    CameraPose pose = standing;
    RunStages(CameraStage::Role::Body, pose, step);
    RunStages(CameraStage::Role::Aim, pose, step);
    // Writing back an unchanged pose would let rounding creep into a camera that rides on its parent.
    if (pose.position != standing.position) Object().SetPosition(pose.position);
    if (pose.rotation != standing.rotation) Object().SetRotation(pose.rotation);
    // Shakes come after the write-back and touch just the returned pose. Otherwise each frame's
    // shake would be added to the last and the camera would wander off.
    RunStages(CameraStage::Role::Shake, pose, step);
    return pose;
}

void VirtualCamera::OnEnable() {
    PerRun<CamerasOnOffer>::Get().oldestFirst.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(PerRun<CamerasOnOffer>::Get().oldestFirst, Ref(*this));
}

CameraStep VirtualCamera::BeginStep() {
    const std::optional<Vec3> position = follow ? std::optional(follow->Position()) : std::nullopt;
    // The position is stored even when there is no target, so one that appears after a gap has
    // nothing to be compared with. Positions alone are compared, so a change to another target
    // more than 12 away counts as a jump too.
    const std::optional<Vec3> last = std::exchange(m_lastFollowPosition, position);
    const bool teleported = position && last && glm::distance(*position, *last) > kTeleportDistance;
    // The exchange stands before `||` so that it runs in either case. Behind it, a jump would
    // leave `m_fresh` set and the next frame would lose its damping as well.
    return {follow, lookAt, Time::Delta(timeBase), std::exchange(m_fresh, false) || teleported};
}

void VirtualCamera::RunStages(CameraStage::Role role, CameraPose& pose, const CameraStep& step) const {
    // Stages of the same role run in the order of the object's components, each working on the
    // pose the one before it left.
    for (Component* component : Object().Components()) {
        auto* stage = dynamic_cast<CameraStage*>(component);
        if (stage && stage->IsEnabled() && stage->StageRole() == role) stage->Apply(pose, step);
    }
}

}  // namespace engine
