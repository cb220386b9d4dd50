#pragma once

#include "engine/animation/rig/PoseModifier.h"

#include <span>

namespace engine {

class Animator;
class Rigidbody;

enum class BodyPart {
    Hips,
    Chest,
    Head,
    LeftUpperArm,
    LeftForearm,
    RightUpperArm,
    RightForearm,
    LeftThigh,
    LeftShin,
    RightThigh,
    RightShin,
};

/// Marks a bone that carries one of a ragdoll's rigid bodies.
class BodyPartCollider : public Component {
public:
    BodyPart bodyPart = BodyPart::Hips;

    static void Describe(Fields<BodyPartCollider>& fields);

    int Index() const { return static_cast<int>(bodyPart); }
};

/// Hands a figure from its animator to its ragdoll and back. It sits beside the animator, above the body parts.
class RagdollBlender : public PoseModifier {
public:
    /// Seconds of game time from a hit reaction's start to `TimeEnded`.
    float eventTime = 1.5f;
    /// Seconds that blending back takes.
    float blendTime = 0.4f;
    /// The animator's state for getting up, if it has it.
    std::string getUpState = "GetUp";
    /// The most that a hit changes the speed of the part it strikes, so that joints hold.
    float maxHitSpeed = 12;

    /// A hit reaction has started.
    Event<> Hit;
    /// The event time has passed. The figure stays down until someone calls `BlendToAnimation`.
    Event<> TimeEnded;
    /// The figure is wholly animated again.
    Event<> LastEvent;

    RagdollBlender() : PoseModifier(Stage::Blend) {}

    static void Describe(Fields<RagdollBlender>& fields);

    /// Knocks the figure down with a kick, a change of speed, on the parts of those indices. The animator stays
    /// enabled.
    void StartHitReaction(std::span<const int> parts, Vec3 force);
    /// Lets the body fall, without a hit or an event time.
    void StartRagdoll();
    /// Moves the figure to where its body lies and eases the bones back into the animation.
    void BlendToAnimation();
    bool IsRagdoll() const { return m_isRagdoll; }

protected:
    void Awake() override;

private:
    struct LocalPose {
        Vec3 position;
        Quat rotation;
    };

    struct Bone {
        Ref<SceneObject> object;
        Ref<Rigidbody> body;
        int part = 0;
        Vec3 restPosition;
        LocalPose fallen;
    };

    void Modify() override;
    void OnPosingResumed() override;
    void SetSimulated(bool simulated);
    void MoveUnderHips();

    /// Parents first, so the hips lead.
    std::vector<Bone> m_bones;
    Ref<Animator> m_animator;
    DelayedCall m_eventTimer;
    float m_blendLeft = 0;
    bool m_isRagdoll = false;
};

}  // namespace engine
