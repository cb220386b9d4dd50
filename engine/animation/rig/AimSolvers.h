#pragma once

#include "engine/animation/rig/PoseModifier.h"

namespace engine {

/// Spreads a turn over a chain of bones so that something points at a target. Without a target it does nothing.
class ChainSolver : public PoseModifier {
public:
    Ref<SceneObject> target;
    /// From the root of the chain outwards; each takes its weight's share of the turn that is still left.
    std::vector<WeightedObject> bones;
    float weight = 1;
    /// The furthest that it turns from the animated pose.
    float maxAngle = 70;

    static void Describe(Fields<ChainSolver>& fields);

protected:
    using PoseModifier::PoseModifier;

    /// Turns the chain until the forward axis of `pointer` meets the target.
    void Point(const SceneObject& pointer);
};

/// Points a held thing, such as a muzzle, at the target.
class AimIK : public ChainSolver {
public:
    Ref<SceneObject> aimTransform;

    AimIK() : ChainSolver(Stage::Aim) {}

    static void Describe(Fields<AimIK>& fields);

private:
    void Modify() override;
};

/// Faces the last bone of the chain, the head, to the target.
class LookAtIK : public ChainSolver {
public:
    LookAtIK() : ChainSolver(Stage::Look) {}

private:
    void Modify() override;
};

}  // namespace engine
