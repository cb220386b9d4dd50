#pragma once

#include "engine/animation/clips/Playback.h"

#include <map>

namespace engine {

/// A way into a state, taken when all that it names holds.
struct AnimatorTransition {
    std::string to;
    std::string trigger;
    std::map<std::string, bool> when;
    std::map<std::string, float> above;
    std::map<std::string, float> below;
    /// The normalised time that the state being left must have reached.
    std::optional<float> exitTime;
    /// Otherwise the fade of the state it leads to.
    std::optional<float> fade;

    static void Describe(Fields<AnimatorTransition>& fields);
};

struct AnimatorState {
    std::string name;
    Asset<AnimationClip> clip;
    /// In place of one clip: those between which the float `blendBy` chooses, by rising threshold.
    Keyed<Asset<AnimationClip>> blend;
    std::string blendBy;
    std::string tag;
    float speed = 1;
    /// Otherwise the controller's.
    std::optional<float> fade;
    /// Short for a transition from any state on this trigger.
    std::string trigger;
    /// Short for a transition at the clip's end.
    std::string next;
    /// Plays once over the state beneath, which plays on.
    bool overlay = false;
    /// For an overlay: it plays to its end, and a change of state meanwhile happens beneath it.
    bool locked = false;
    /// Once in it, the animator stays, whatever is played.
    bool isFinal = false;
    /// Triggers that are dropped while this state plays.
    std::vector<std::string> ignores;
    std::vector<AnimatorTransition> transitions;
    /// The documents that each animator makes its own `StateBehaviour`s from.
    std::vector<Value> behaviours;

    static void Describe(Fields<AnimatorState>& fields);

    /// Sets which clips `playback` plays for that value of `blendBy`.
    void ChooseClips(float parameter, Playback& playback) const;
};

/// An animator's states and the ways between them. docs/animation.md describes the files.
struct AnimatorController {
    /// The bools and floats, with their first values. Triggers need no declaring.
    ValueMap parameters;
    std::string start;
    /// Seconds of cross-fade into a state that names none.
    float fade = 0;
    /// The float that multiplies the speed of every state.
    std::string speedParameter;
    /// The float that the animator keeps at its object's speed. With one, clips with a stride keep pace with the
    /// ground.
    std::string groundSpeedParameter;
    std::map<std::string, AnimatorState, std::less<>> states;
    std::vector<AnimatorTransition> anyState;

    static void Describe(Fields<AnimatorController>& fields);
    void OnLoaded(const LoadContext& context);

    const AnimatorState* FindState(std::string_view name) const;
    bool HasTrigger(std::string_view name) const;
    std::vector<const AnimationClip*> Clips() const;
};

}  // namespace engine
