/*
 * Solves a limb of two bones as a triangle whose sides are the bones and the distance to the goal.
 * `Modify` blends the target with the grip and brings the result into the parent's space; `Reach`
 * then sets the two joints.
 */
#include "engine/animation/rig/LimbSolver.h"

namespace engine {
namespace {

/// A limb stays this far short of straight and of folded, where the joint would snap.
constexpr float kSlack = 1e-3f;

/// In radians, the angle between two sides of a triangle.
float AngleBetween(float side, float otherSide, float opposite) {
    // The law of cosines: sides 3 and 4 with 5 opposite give 0, a right angle. The clamp keeps
    // rounding from taking `acos` out of its range.
    const float cosine = (side * side + otherSide * otherSide - opposite * opposite) / (2 * side * otherSide);
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

}  // namespace

void LimbSolver::Describe(Fields<LimbSolver>& fields) {
    fields.Add("lower", &LimbSolver::lower);
    fields.Add("end", &LimbSolver::end);
    fields.Add("target", &LimbSolver::target);
    fields.Add("grip", &LimbSolver::grip);
    fields.Add("gripWeight", &LimbSolver::gripWeight);
    fields.Add("pole", &LimbSolver::pole);
    fields.Add("jointInFront", &LimbSolver::jointInFront);
}

void LimbSolver::Modify() {
    if (!lower || !end || !target) return;
    Vec3 position = target->Position();
    Quat rotation = target->Rotation();
    if (grip && gripWeight > 0) {
        position = Lerp(position, grip->Position(), gripWeight);
        rotation = Lerp(rotation, grip->Rotation(), gripWeight);
    }
    if (const Ref<SceneObject> parent = Object().Parent()) position = parent->InverseTransformPoint(position);
    Reach(position - Object().LocalPosition());
    // Set last and in world space, because turning the bones above also turns the end.
    end->SetRotation(rotation);
}

void LimbSolver::Reach(Vec3 goal) {
    const Vec3 along = Normalized(goal);
    const Vec3 hinge = Normalized(glm::cross(jointInFront ? pole : -pole, along));
    const float upperLength = glm::length(lower->LocalPosition());
    const float lowerLength = glm::length(end->LocalPosition());
    // There is no hinge when the goal lies along the pole or on the upper bone itself. The bones
    // then keep their animated pose.
    if (hinge == kZero || std::min(upperLength, lowerLength) <= kSlack) return;

    // Bones of 0.4 and 0.3 reach from 0.101 to 0.699; a goal beyond that is only pointed at.
    const float reach =
        std::clamp(glm::length(goal), std::abs(upperLength - lowerLength) + kSlack, upperLength + lowerLength - kSlack);
    // An elbow reverses both the pole and the bend, so the joint still moves towards `pole` but
    // folds the other way.
    const float side = jointInFront ? 1 : -1;
    // Maps X to the hinge and the limb's downward direction to the goal, before any bend.
    const Quat straight = glm::quat_cast(glm::mat3(hinge, -along, glm::cross(along, hinge)));
    Object().SetLocalRotation(straight * glm::angleAxis(-side * AngleBetween(upperLength, reach, lowerLength), kRight));
    // The angle inside the triangle is half a turn for a straight limb, where the joint's own
    // rotation is zero.
    lower->SetLocalRotation(glm::angleAxis(side * (kPi - AngleBetween(upperLength, lowerLength, reach)), kRight));
}

}  // namespace engine
