#pragma once

#include "engine/assets/Assets.h"

#include <string_view>

namespace engine {

class Animator;

/// Where an animator stands in one of its states.
struct AnimatorStateInfo {
    std::string_view name;
    std::string_view tag;
    /// The time in the state, in lengths; it goes on rising past 1.
    float normalizedTime = 0;
    float length = 0;

    bool IsName(std::string_view other) const { return name == other; }
    bool IsTag(std::string_view other) const { return tag == other; }
};

/// Code that runs with a state. Add a class with `Assets::RegisterType` and list it in the state's "behaviours"; every
/// animator gets an object of its own.
class StateBehaviour : public DataAsset {
public:
    static void Describe(Fields<StateBehaviour>&) {}

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace engine
