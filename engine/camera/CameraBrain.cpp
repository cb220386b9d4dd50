/*
 * Each frame this takes the foremost virtual camera of the brain's channel, solves its pose, mixes
 * it with the outgoing view while a transition runs, and puts the result on the brain's object.
 * The last pose is kept in `m_shown` as it was before impulses shook it, so the next blend starts
 * from a steady view. A switch opens a transition even for a cut, which is what pairs an
 * activation with an end of blend.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/ImpulseSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

void CameraBlend::Describe(Fields<CameraBlend>& fields) {
    fields.Add("from", &CameraBlend::from);
    fields.Add("to", &CameraBlend::to);
    fields.Add("seconds", &CameraBlend::seconds);
    fields.Add("ease", &CameraBlend::ease);
}

void CameraBrain::Describe(Fields<CameraBrain>& fields) {
    fields.Add("defaultBlend", &CameraBrain::defaultBlend);
    fields.Add("blends", &CameraBrain::blends);
    fields.Add("blendTimeBase", &CameraBrain::blendTimeBase);
    fields.Add("channel", &CameraBrain::channel);
}

void CameraBrain::OnEnable() {
    FrameLoop::At(Phase::Cameras).Add(this, &CameraBrain::Drive);
}

void CameraBrain::OnDisable() {
    FrameLoop::At(Phase::Cameras).RemoveAll(this);
    // With no pose shown, a switch in the first frame after enabling again is a cut rather than a
    // blend from a stale view.
    m_shown.reset();
}

void CameraBrain::Drive() {
    const Ref<VirtualCamera> foremost = VirtualCamera::Foremost(channel);
    // With nothing on offer the active camera stays and goes on being solved for as long as it
    // exists.
    if (foremost && foremost != m_active) SwitchTo(*foremost);

    if (m_active) {
        Show(Blended(m_active->Solve()));
    } else if (m_shown) {
        Show(*m_shown);
    }

    if (m_transition && (!m_active || m_transition->elapsed >= m_transition->blend.seconds)) {
        // The transition is taken out before the event goes out, so a listener that asks already
        // sees `IsBlending` as false.
        const Transition ended = *std::exchange(m_transition, std::nullopt);
        m_blendEnded.RaiseGuarded(ended.to, ended.from);
    }
}

void CameraBrain::SwitchTo(VirtualCamera& next) {
    const Ref<VirtualCamera> previous = std::exchange(m_active, next);
    // `m_transition` still holds the previous switch here, so `!IsBlending()` tells whether the
    // view had arrived at the outgoing camera. If it had not, the blend starts from the frozen
    // pose on screen.
    Transition transition{next, previous, BlendBetween(previous, next), m_shown.value_or(CameraPose()), !IsBlending()};
    if (!m_shown) transition.blend.seconds = 0;
    if (m_shown && next.startsFromView) next.Object().SetPose(m_shown->position, m_shown->rotation);
    next.Snap();

    const std::optional<Transition> cutShort = std::exchange(m_transition, std::move(transition));
    if (cutShort) m_blendEnded.RaiseGuarded(cutShort->to, cutShort->from);
    m_cameraActivated.RaiseGuarded(m_active, previous);
}

const CameraBlend& CameraBrain::BlendBetween(Ref<VirtualCamera> from, const VirtualCamera& to) const {
    const auto match = std::ranges::find_if(blends, [&](const CameraBlend& blend) {
        return (blend.from.empty() || (from && from->Object().Name() == blend.from)) &&
               (blend.to.empty() || to.Object().Name() == blend.to);
    });
    return match == blends.end() ? defaultBlend : *match;
}

CameraPose CameraBrain::Blended(const CameraPose& destination) {
    if (!m_transition) return destination;
    Transition& transition = *m_transition;
    transition.elapsed += Time::Delta(blendTimeBase);
    // Returning here also keeps a cut from dividing by its 0 seconds below. In a blend of 0.5
    // seconds, 0.1 elapsed gives the ease 0.2.
    if (transition.elapsed >= transition.blend.seconds) return destination;

    if (transition.fromMoves && transition.from) transition.fromPose = transition.from->Solve();
    const float progress = Eased(transition.blend.ease, transition.elapsed / transition.blend.seconds);
    return CameraPose::Blend(transition.fromPose, destination, progress);
}

void CameraBrain::Show(CameraPose pose) {
    m_shown = pose;
    ImpulseSource::ShakeByImpulses(pose);
    Object().SetPose(pose.position, pose.rotation);
    if (Camera* camera = Object().FindComponent<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

}  // namespace engine
