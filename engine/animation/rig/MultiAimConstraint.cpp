/*
 * Adds up weighted directions to the sources and turns the bone's aim axis towards the sum,
 * starting from the rotation that the bone has when `Modify` runs.
 */
#include "engine/animation/rig/MultiAimConstraint.h"

namespace engine {

void MultiAimConstraint::Describe(Fields<MultiAimConstraint>& fields) {
    fields.Add("constrainedObject", &MultiAimConstraint::constrainedObject);
    fields.Add("sourceObjects", &MultiAimConstraint::sourceObjects);
    fields.Add("aimAxis", &MultiAimConstraint::aimAxis);
    fields.Add("offset", &MultiAimConstraint::offset);
    fields.Add("weight", &MultiAimConstraint::weight);
    fields.Add("maxAngle", &MultiAimConstraint::maxAngle);
}

void MultiAimConstraint::SetFirstSource(Ref<SceneObject> source) {
    if (sourceObjects.empty()) sourceObjects.emplace_back();
    sourceObjects.front().object = source;
}

void MultiAimConstraint::Modify() {
    if (weight <= 0) return;
    SceneObject& bone = constrainedObject ? *constrainedObject : Object();
    Vec3 direction = kZero;
    for (const WeightedObject& source : sourceObjects) {
        // Each direction has length 1 before weighting, so a distant source pulls no harder than a
        // near one.
        if (source.object) direction += Normalized(source.object->Position() - bone.Position()) * source.weight;
    }
    // Also the case when sources on opposite sides cancel out.
    if (Normalized(direction) == kZero) return;
    const Quat animated = bone.Rotation();
    const Quat aimed = FromToRotation(animated * aimAxis, direction) * animated;
    // The offset turns about the aimed bone's own axes. It comes after the `maxAngle` limit but is
    // still scaled by `weight`.
    bone.SetRotation(Slerp(animated, RotateTowards(animated, aimed, maxAngle) * Euler(offset), weight));
}

}  // namespace engine
