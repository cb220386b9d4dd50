/*
 * Describes the controller's data to the loader by field name, then turns what was read into a
 * graph that can be followed without further checks. OnLoaded rewrites the short forms of a state
 * as ordinary transitions and fails the load on a name that leads nowhere. StateMachine relies on
 * this: it dereferences what FindState returns for the start state and for a transition's target.
 * ChooseClips works during play instead, and turns a parameter's value into the one or two clips
 * that a Playback shows.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/StateBehaviour.h"

#include <algorithm>

namespace engine {
namespace {

// An empty name passes, because it means that an optional field such as blendBy or speedParameter
// was left out.
void CheckParameter(const AnimatorController& controller, const std::string& name, const LoadContext& context) {
    if (!name.empty() && !controller.parameters.Contains(name)) context.Fail("no such parameter: \"" + name + "\"");
}

// An empty name gets no exemption here: the start and each transition must lead to a state that
// exists.
void CheckState(const AnimatorController& controller, const std::string& name, const LoadContext& context) {
    if (!controller.FindState(name)) context.Fail("no such state: \"" + name + "\"");
}

void CheckTransitions(const AnimatorController& controller, const std::vector<AnimatorTransition>& transitions,
                      const LoadContext& context) {
    for (const AnimatorTransition& transition : transitions) {
        CheckState(controller, transition.to, context);
        for (const auto& entry : transition.when) CheckParameter(controller, entry.first, context);
        for (const auto& entry : transition.above) CheckParameter(controller, entry.first, context);
        for (const auto& entry : transition.below) CheckParameter(controller, entry.first, context);
    }
}

void CheckContents(const AnimatorController& controller, const AnimatorState& state, const LoadContext& context) {
    CheckParameter(controller, state.blendBy, context);
    CheckTransitions(controller, state.transitions, context);
    // ChooseClips hands out these clips as they are and Clips lists them without a null test, so a
    // missing one has to stop the load here.
    for (const auto& key : state.blend.keys) {
        if (!key.value) context.Fail("a blend needs a clip at each threshold");
    }
    // The object made here is dropped. Each StateMachine makes its own from the same document, in
    // BehavioursOf.
    for (const Value& behaviour : state.behaviours) Assets::FromDocument<StateBehaviour>(behaviour, context);
}

}  // namespace

void AnimatorTransition::Describe(Fields<AnimatorTransition>& fields) {
    fields.Add("to", &AnimatorTransition::to);
    fields.Add("trigger", &AnimatorTransition::trigger);
    fields.Add("when", &AnimatorTransition::when);
    fields.Add("above", &AnimatorTransition::above);
    fields.Add("below", &AnimatorTransition::below);
    fields.Add("exitTime", &AnimatorTransition::exitTime);
    fields.Add("fade", &AnimatorTransition::fade);
}

void AnimatorState::Describe(Fields<AnimatorState>& fields) {
    fields.Add("clip", &AnimatorState::clip);
    fields.Add("blend", &AnimatorState::blend);
    fields.Add("blendBy", &AnimatorState::blendBy);
    fields.Add("tag", &AnimatorState::tag);
    fields.Add("speed", &AnimatorState::speed);
    fields.Add("fade", &AnimatorState::fade);
    fields.Add("trigger", &AnimatorState::trigger);
    fields.Add("next", &AnimatorState::next);
    fields.Add("overlay", &AnimatorState::overlay);
    fields.Add("locked", &AnimatorState::locked);
    fields.Add("final", &AnimatorState::isFinal);
    fields.Add("ignores", &AnimatorState::ignores);
    fields.Add("transitions", &AnimatorState::transitions);
    fields.Add("behaviours", &AnimatorState::behaviours);
}

// Writes only the clips and the weight, never the cycles, so it can run again on each update
// without disturbing how far the state has played. The keys must stand in rising order, since the
// search stops at the first threshold above the parameter.
void AnimatorState::ChooseClips(float parameter, Playback& playback) const {
    playback.clip = clip.get();
    playback.second = nullptr;
    playback.secondWeight = 0;
    if (blend.keys.empty()) return;
    const auto upper = std::ranges::find_if(blend.keys, [parameter](const auto& key) { return key.time > parameter; });
    // With thresholds 0, 2 and 6 and a parameter of 3, upper is the key at 6 and lower the one at
    // 2; the second clip then weighs (3 - 2) / (6 - 2) = 0.25. Below the first threshold both are
    // the first key, and above the last one lower is the last key.
    const auto lower = upper == blend.keys.begin() ? upper : upper - 1;
    playback.clip = lower->value.get();
    // One clip is enough past the last threshold, before the first and exactly on one. The end
    // test must come first, since upper is dereferenced below.
    if (upper == blend.keys.end() || parameter <= lower->time) return;
    playback.second = upper->value.get();
    playback.secondWeight = InverseLerp(lower->time, upper->time, parameter);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("parameters", &AnimatorController::parameters);
    fields.Add("start", &AnimatorController::start);
    fields.Add("fade", &AnimatorController::fade);
    fields.Add("speedParameter", &AnimatorController::speedParameter);
    fields.Add("groundSpeedParameter", &AnimatorController::groundSpeedParameter);
    fields.Add("states", &AnimatorController::states);
    fields.Add("anyState", &AnimatorController::anyState);
}

// Expands the short forms before it checks, so that the transitions made from them are checked
// like the authored ones. They are appended, and StateMachine takes the first open transition, so
// an authored one goes before them.
void AnimatorController::OnLoaded(const LoadContext& context) {
    for (const auto& [name, value] : parameters) {
        // StateMachine keeps each parameter as a float, with a bool as 0 or 1, so no other kind of
        // value has a place there.
        if (!value.IsNumber() && !value.Is(Value::Kind::Bool)) context.Member(name).Fail("expected a bool or a number");
    }
    for (auto& [name, state] : states) {
        // The name is only the map's key in the file. The copy lets a state be used by pointer
        // alone, as in Layer::Info, and it is the key under which BehavioursOf keeps its objects.
        state.name = name;
        if (!state.trigger.empty()) {
            AnimatorTransition& transition = anyState.emplace_back();
            transition.to = name;
            transition.trigger = state.trigger;
        }
        if (!state.next.empty()) {
            AnimatorTransition& transition = state.transitions.emplace_back();
            transition.to = state.next;
            // Counted in lengths of the clip, so 1 is the end of the first cycle, for a looping
            // clip too. Without a trigger, this transition is tried when no trigger has changed
            // the state in that update.
            transition.exitTime = 1;
        }
        CheckContents(*this, state, context.Member(name));
    }
    CheckState(*this, start, context.Member("start"));
    // Has to wait until the loop above has ended, since each state with a trigger adds to
    // anyState.
    CheckTransitions(*this, anyState, context.Member("anyState"));
    CheckParameter(*this, speedParameter, context);
    CheckParameter(*this, groundSpeedParameter, context);
}

// The pointer leads into the map and stays good while that entry exists; adding other states does
// not move it. Null for an unknown name.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    const auto found = states.find(name);
    return found != states.end() ? &found->second : nullptr;
}

// Triggers are not declared, so one counts as known if some transition waits for it. A name that
// appears only in a state's ignores list is not found.
bool AnimatorController::HasTrigger(std::string_view name) const {
    const auto takesIt = [name](const std::vector<AnimatorTransition>& transitions) {
        return std::ranges::find(transitions, name, &AnimatorTransition::trigger) != transitions.end();
    };
    return takesIt(anyState) ||
           std::ranges::any_of(states, [&](const auto& entry) { return takesIt(entry.second.transitions); });
}

// A clip that several states use is listed once for each use. The pointers own nothing, so the
// controller's assets must outlive them.
std::vector<const AnimationClip*> AnimatorController::Clips() const {
    std::vector<const AnimationClip*> clips;
    for (const auto& [name, state] : states) {
        if (state.clip) clips.push_back(state.clip.get());
        for (const auto& key : state.blend.keys) clips.push_back(key.value.get());
    }
    return clips;
}

}  // namespace engine
