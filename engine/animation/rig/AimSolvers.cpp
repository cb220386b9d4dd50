/*
 * Turns a chain of bones, one after another, until a pointer's forward axis meets the target.
 * `AimIK` points a separate object that the chain carries, while `LookAtIK` points the last bone
 * itself.
 */
#include "engine/animation/rig/AimSolvers.h"

namespace engine {

void ChainSolver::Describe(Fields<ChainSolver>& fields) {
    fields.Add("target", &ChainSolver::target);
    fields.Add("bones", &ChainSolver::bones);
    fields.Add("weight", &ChainSolver::weight);
    fields.Add("maxAngle", &ChainSolver::maxAngle);
}

void ChainSolver::Point(const SceneObject& pointer) {
    if (!target || weight <= 0) return;
    // Taken before any bone turns, so `maxAngle` limits the whole chain's turn from the animated
    // pose, not each bone's.
    const Vec3 animated = pointer.Forward();
    for (const WeightedObject& bone : bones) {
        // Worked out for each bone, since turning one also moves the pointer.
        const Vec3 wanted = target->Position() - pointer.Position();
        if (!bone.object || Normalized(wanted) == kZero) continue;
        const Quat allowed =
            Slerp(kIdentity, RotateTowards(kIdentity, FromToRotation(animated, wanted), maxAngle), weight);
        const Quat left = FromToRotation(pointer.Forward(), allowed * animated);
        // Each bone takes a share of what remains. Two bones with weights of 0.5 cover half and
        // then a quarter, and a last weight of 1 closes the rest.
        bone.object->SetRotation(Slerp(kIdentity, left, bone.weight) * bone.object->Rotation());
    }
}

void AimIK::Describe(Fields<AimIK>& fields) {
    fields.Extends<ChainSolver>();
    fields.Add("aimTransform", &AimIK::aimTransform);
}

void AimIK::Modify() {
    // What the bones do not carry, they cannot aim.
    const bool isCarried =
        aimTransform && !bones.empty() && bones.front().object && aimTransform->IsUnder(*bones.front().object);
    if (isCarried) Point(*aimTransform);
}

void LookAtIK::Modify() {
    if (!bones.empty() && bones.back().object) Point(*bones.back().object);
}

}  // namespace engine
