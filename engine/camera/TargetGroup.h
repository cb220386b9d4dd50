#pragma once

#include "engine/assets/Describe.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// Several things as one camera target: its object stays at their weighted centre, and where it was when none is left.
class TargetGroup : public Component {
public:
    struct Member {
        Ref<SceneObject> target;
        float weight = 1;
        /// The room that a camera which frames the group leaves around it.
        float radius = 0;

        static void Describe(Fields<Member>& fields);
        bool Counts() const { return target && weight > 0; }
    };

    std::vector<Member> members;

    static void Describe(Fields<TargetGroup>& fields);

    void Clear() { members.clear(); }
    void AddMember(Ref<SceneObject> target, float weight, float radius);

private:
    void LateUpdate() override { Recenter(); }
    void Recenter();
};

}  // namespace engine
