#pragma once

#include "engine/animation/rig/PoseModifier.h"

namespace engine {

/// Bends an arm or a leg so that its end takes the pose of a target. It sits on the upper bone. The limb is modelled
/// hanging straight down, with a middle joint that is a hinge about X.
class LimbSolver : public PoseModifier {
public:
    Ref<SceneObject> lower;
    Ref<SceneObject> end;
    Ref<SceneObject> target;
    /// What the hand holds on to instead of the target, as far as `gripWeight` says.
    Ref<SceneObject> grip;
    float gripWeight = 0;
    /// Where the middle joint points, in the space of the upper bone's parent.
    Vec3 pole = kForward;
    /// True for a knee, false for an elbow.
    bool jointInFront = true;

    LimbSolver() : PoseModifier(Stage::Limbs) {}

    static void Describe(Fields<LimbSolver>& fields);

private:
    void Modify() override;
    /// `goal` is measured from the upper bone, in its parent's space.
    void Reach(Vec3 goal);
};

}  // namespace engine
