#pragma once

#include "engine/animation/rig/PoseModifier.h"

namespace engine {

/// Turns one bone towards the weighted mean of its sources. Changes count from the next frame on; there is nothing to
/// rebuild. Without a living source it does nothing.
class MultiAimConstraint : public PoseModifier {
public:
    /// The component's own object when not set.
    Ref<SceneObject> constrainedObject;
    std::vector<WeightedObject> sourceObjects;
    Vec3 aimAxis = kForward;
    /// Euler angles that are added after aiming.
    Vec3 offset = kZero;
    float weight = 1;
    /// The furthest that it turns the bone from the animated pose.
    float maxAngle = 180;

    MultiAimConstraint() : PoseModifier(Stage::Aim) {}

    static void Describe(Fields<MultiAimConstraint>& fields);

    /// Replaces the first source's object, or adds a source if there is none.
    void SetFirstSource(Ref<SceneObject> source);

private:
    void Modify() override;
};

}  // namespace engine
