/*
 * Switches a figure between its animator and its rigid bodies, and eases it back. `StartRagdoll`
 * suspends the animator and frees the bodies; `BlendToAnimation` reverses that, moves the figure
 * under its fallen hips and records the local pose of each bone. `Modify` then fades from that
 * record into the animation and raises `LastEvent` at the end.
 */
#include "engine/animation/rig/RagdollBlender.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine {
namespace {

/// How high above the ground the lowest joint of a lying figure is.
constexpr float kLyingHeight = 0.1f;
/// The share of a hit that the parts it did not strike get, so that the figure is thrown rather than torn.
constexpr float kCarriedShare = 0.3f;

}  // namespace

void BodyPartCollider::Describe(Fields<BodyPartCollider>& fields) {
    fields.Add("bodyPart", &BodyPartCollider::bodyPart);
}

void RagdollBlender::Describe(Fields<RagdollBlender>& fields) {
    fields.Add("eventTime", &RagdollBlender::eventTime);
    fields.Add("blendTime", &RagdollBlender::blendTime);
    fields.Add("getUpState", &RagdollBlender::getUpState);
    fields.Add("maxHitSpeed", &RagdollBlender::maxHitSpeed);
    fields.Operation("StartRagdoll", &RagdollBlender::StartRagdoll);
    fields.Operation("BlendToAnimation", &RagdollBlender::BlendToAnimation);
}

void RagdollBlender::Awake() {
    m_animator = GetComponentInParent<Animator>();
    for (const Ref<BodyPartCollider> part : GetComponentsInChildren<BodyPartCollider>(Include::Inactive)) {
        SceneObject& object = part->Object();
        // The local position at this moment becomes the rest position that bones return to after a
        // fall.
        m_bones.push_back({object, object.GetComponent<Rigidbody>(), part->Index(), object.LocalPosition(), {}});
    }
}

void RagdollBlender::StartHitReaction(std::span<const int> parts, Vec3 force) {
    // Comes first, because a kinematic body does not respond to forces. It also cancels the timer
    // of an earlier hit, so repeated hits start the event time afresh.
    StartRagdoll();
    for (const Bone& bone : m_bones) {
        if (!bone.body) continue;
        const float share = std::ranges::count(parts, bone.part) > 0 ? 1 : kCarriedShare;
        // The limit applies before the share: a force of length 20 is cut to 12, and parts that
        // were not struck get 3.6.
        bone.body->AddForce(ClampLength(force, maxHitSpeed) * share, ForceMode::VelocityChange);
    }
    m_eventTimer = Invoke(eventTime, [this] { TimeEnded.Raise(); });
    Hit.Raise();
}

void RagdollBlender::StartRagdoll() {
    m_eventTimer.Cancel();
    // Drops a blend that is still under way, so `LastEvent` is not raised for it.
    m_blendLeft = 0;
    SetSimulated(true);
}

void RagdollBlender::BlendToAnimation() {
    if (!m_isRagdoll) return;
    m_eventTimer.Cancel();
    SetSimulated(false);
    // `MoveUnderHips` and the loop below use each object without a check, so destroyed ones must
    // go first.
    std::erase_if(m_bones, [](const Bone& bone) { return !bone.object; });
    MoveUnderHips();
    // Recorded after the move, since moving the figure changes the local pose of the hips.
    for (Bone& bone : m_bones) bone.fallen = {bone.object->LocalPosition(), bone.object->LocalRotation()};
    // Stays above 0 even without a blend time, so that `Modify` still runs once and raises
    // `LastEvent`.
    m_blendLeft = std::max(blendTime, kEpsilon);
    if (m_animator && m_animator->HasState(getUpState)) m_animator->CrossFade(getUpState, 0);
}

void RagdollBlender::Modify() {
    if (m_blendLeft <= 0) return;
    m_blendLeft -= Time::Delta();
    // The share of the fallen pose, from 1 down to 0. With 0.1 of 0.4 seconds left, the ratio is
    // 0.25 and the eased share about 0.16.
    const float fallen = SmoothStep(0, 1, InverseLerp(0, blendTime, m_blendLeft));
    for (const Bone& bone : m_bones) {
        if (!bone.object) continue;
        // Clips set the position of the hips only. Any other bone still holds last frame's blended
        // position, so it must ease towards its rest position instead.
        const Vec3 animated = &bone == &m_bones.front() ? bone.object->LocalPosition() : bone.restPosition;
        bone.object->SetLocalPosition(Lerp(animated, bone.fallen.position, fallen));
        bone.object->SetLocalRotation(Slerp(bone.object->LocalRotation(), bone.fallen.rotation, fallen));
    }
    if (m_blendLeft <= 0) LastEvent.Raise();
}

void RagdollBlender::OnPosingResumed() {
    // Joints stretch a little under load, and clips move no bone but the hips.
    for (std::size_t i = 1; i < m_bones.size(); ++i) {
        if (m_bones[i].object) m_bones[i].object->SetLocalPosition(m_bones[i].restPosition);
    }
}

void RagdollBlender::SetSimulated(bool simulated) {
    // A repeated call changes nothing, so a figure that is already down can be hit again.
    if (std::exchange(m_isRagdoll, simulated) == simulated) return;
    if (m_animator) m_animator->SetSuspended(simulated);
    for (const Bone& bone : m_bones) {
        if (!bone.body) continue;
        bone.body->SetKinematic(!simulated);
        bone.body->SetUseGravity(true);
    }
}

/// Getting up starts from lying with the head behind the figure's origin.
void RagdollBlender::MoveUnderHips() {
    if (m_bones.empty()) return;
    SceneObject& hips = *m_bones.front().object;
    const Vec3 position = hips.Position();
    const Quat rotation = hips.Rotation();
    float ground = Object().Position().y;
    const auto heightOf = [](const Bone& bone) { return bone.object->Position().y; };
    // A body that came to rest lower than the figure's origin takes the origin down with it: a
    // lowest joint at -0.5 puts the ground at -0.6.
    if (const float lowest = heightOf(std::ranges::min(m_bones, {}, heightOf)); lowest < ground) {
        ground = lowest - kLyingHeight;
    }
    // The hips' up axis runs towards the head, so its opposite, laid flat, gives the facing. It is
    // zero when the hips are upright, and the figure then keeps its rotation.
    const Vec3 towardsFeet = Normalized(ProjectOnPlane(-hips.Up(), kUp));
    Object().SetPose({position.x, ground, position.z},
                     towardsFeet == kZero ? Object().Rotation() : LookRotation(towardsFeet));
    // Moving the figure carried the hips along; this puts them back where the body lies.
    hips.SetPose(position, rotation);
}

}  // namespace engine
