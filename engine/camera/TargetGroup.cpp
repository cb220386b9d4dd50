/*
 * Moves its object to the weighted mean of its members' positions, in each late update and at once
 * when a member is added.
 */
#include "engine/camera/TargetGroup.h"

namespace engine {

void TargetGroup::Member::Describe(Fields<Member>& fields) {
    fields.Add("target", &Member::target);
    fields.Add("weight", &Member::weight);
    fields.Add("radius", &Member::radius);
}

void TargetGroup::Describe(Fields<TargetGroup>& fields) {
    fields.Add("members", &TargetGroup::members);
}

void TargetGroup::AddMember(Ref<SceneObject> target, float weight, float radius) {
    members.push_back({target, weight, radius});
    Recenter();
}

void TargetGroup::Recenter() {
    Vec3 sum = kZero;
    float totalWeight = 0;
    for (const Member& member : members) {
        // Skipping lost targets avoids reading their position, and skipping weights of 0 or less
        // keeps the total from cancelling out.
        if (!member.Counts()) continue;
        sum += member.target->Position() * member.weight;
        totalWeight += member.weight;
    }
    // Weights of 1 at x = 0 and 3 at x = 4 put the object at x = 3.
    if (totalWeight > 0) Object().SetPosition(sum / totalWeight);
}

}  // namespace engine
