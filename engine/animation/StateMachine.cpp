/*
 * Holds the parameters, the pending triggers, a base state and at most one overlay, and moves
 * between states by the controller's transitions. Update retires a finished overlay, answers the
 * triggers, tries the transitions that need none, and then picks the clips. Each entry into a
 * state gets a new visit number, by which Update sees that something has changed and RunBehaviours
 * knows whom to tell.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>

namespace engine {

AnimatorStateInfo StateMachine::Layer::Info() const {
    return {state->name, state->tag, static_cast<float>(playback.cycles), playback.Length()};
}

StateMachine::StateMachine(Asset<AnimatorController> controller) : m_controller(std::move(controller)) {
    Reset();
}

void StateMachine::Reset() {
    for (const auto& [name, value] : m_controller->parameters) {
        m_parameters[name] = value.IsNumber() ? value.AsFloat() : static_cast<float>(value.AsBool());
    }
    m_triggers.clear();
    m_overlay.reset();
    // The new visit number makes RunBehaviours announce the start state afresh, even if the
    // machine was already in it.
    m_base = {m_controller->FindState(m_controller->start), {}, ++m_visits};
    ChooseClips(m_base);
}

float* StateMachine::FindParameter(std::string_view name) {
    const auto found = m_parameters.find(name);
    return found != m_parameters.end() ? &found->second : nullptr;
}

float StateMachine::Parameter(std::string_view name, float otherwise) const {
    const auto found = m_parameters.find(name);
    return found != m_parameters.end() ? found->second : otherwise;
}

void StateMachine::SetTrigger(std::string_view name) {
    // Removing it first keeps a name from being listed twice, and moves a trigger that is set
    // again to the end of the order.
    ResetTrigger(name);
    m_triggers.emplace_back(name);
}

void StateMachine::ResetTrigger(std::string_view name) {
    std::erase(m_triggers, name);
}

void StateMachine::Enter(const AnimatorState& state, std::optional<float> fade) {
    // A final base state refuses overlays too. A locked overlay refuses only another overlay; a
    // new base state still goes in beneath it.
    if (m_base.state->isFinal || (state.overlay && IsLocked())) return;
    Layer layer{&state, {}, ++m_visits};
    ChooseClips(layer);
    if (state.overlay) {
        m_overlay = layer;
    } else {
        m_base = layer;
        if (!IsLocked()) m_overlay.reset();
    }
    m_fade = fade.value_or(FadeOf(state));
}

void StateMachine::Update() {
    // Retired before the triggers are answered, so a locked overlay that has just ended no longer
    // holds them back.
    if (m_overlay && m_overlay->playback.cycles >= 1) {
        m_fade = FadeOf(*m_overlay->state);
        m_overlay.reset();
    }
    const std::uint64_t visitsBefore = m_visits;
    // The list is emptied first and refilled with the triggers that found no use, which keeps
    // their order. Each trigger meets the state that the one before it led to, so two of them can
    // move the machine twice in one update.
    for (const std::string& trigger : std::exchange(m_triggers, {})) {
        if (!Answer(trigger)) m_triggers.push_back(trigger);
    }
    if (m_visits == visitsBefore) TakeTransition({});
    // Repeated even without a change of state, as the parameter that a blend depends on may have
    // moved.
    ChooseClips(m_base);
    if (m_overlay) ChooseClips(*m_overlay);
}

bool StateMachine::Answer(std::string_view trigger) {
    const auto ignores = [trigger](const Layer& layer) {
        return std::ranges::count(layer.state->ignores, trigger) > 0;
    };
    // An ignored trigger counts as used up, so it cannot fire later, when the state has changed.
    return ignores(m_base) || ignores(Current()) || TakeTransition(trigger);
}

bool StateMachine::TakeTransition(std::string_view trigger) {
    // Transitions leave from the base state even while an overlay plays. The state's own come
    // before those from any state.
    const AnimatorState& from = *m_base.state;
    for (const auto* transitions : {&from.transitions, &std::as_const(m_controller->anyState)}) {
        for (const AnimatorTransition& transition : *transitions) {
            if (transition.trigger != trigger || !IsOpen(transition)) continue;
            const AnimatorState& to = *m_controller->FindState(transition.to);
            // Passed over rather than taken, so the trigger can stay set until the lock ends.
            if (to.overlay && IsLocked()) continue;
            // From any state, only a trigger plays the present one again, and only if it is no loop.
            const bool isThere = transitions != &from.transitions && &to == &from;
            if (isThere && trigger.empty()) continue;
            const bool goesOn = isThere && m_base.playback.clip && m_base.playback.clip->loop;
            if (!goesOn) Enter(to, transition.fade);
            return true;
        }
    }
    return false;
}

bool StateMachine::IsOpen(const AnimatorTransition& transition) const {
    // The limits are strict: above 0.5 is still closed at exactly 0.5. A parameter that does not
    // exist reads as 0.
    const auto equals = [this](const auto& test) { return (Parameter(test.first) != 0) == test.second; };
    const auto isAbove = [this](const auto& test) { return Parameter(test.first) > test.second; };
    const auto isBelow = [this](const auto& test) { return Parameter(test.first) < test.second; };
    return (!transition.exitTime || m_base.playback.cycles >= *transition.exitTime) &&
           std::ranges::all_of(transition.when, equals) && std::ranges::all_of(transition.above, isAbove) &&
           std::ranges::all_of(transition.below, isBelow);
}

void StateMachine::ChooseClips(Layer& layer) const {
    layer.state->ChooseClips(Parameter(layer.state->blendBy), layer.playback);
}

void StateMachine::RunBehaviours(Animator& animator) {
    const auto tell = [&](const Layer& layer, auto hook) {
        if (!layer.state || layer.state->behaviours.empty()) return;
        for (const Asset<StateBehaviour>& behaviour : BehavioursOf(*layer.state)) {
            ((*behaviour).*hook)(animator, layer.Info());
        }
    };
    // Both are copies, so all hooks of this call hear of the same state, whatever becomes of
    // m_base and m_overlay meanwhile.
    const Layer current = Current();
    const Layer previous = std::exchange(m_announced, current);
    // Compares visits and not states, so playing a state again gives an exit and an enter. If an
    // overlay with visit 2 ends over a base with visit 1, the base is entered anew. A state passed
    // through between two calls is never announced.
    if (previous.visit == current.visit) {
        tell(current, &StateBehaviour::OnStateUpdate);
    } else {
        tell(previous, &StateBehaviour::OnStateExit);
        tell(current, &StateBehaviour::OnStateEnter);
    }
}

// Made when first needed and then kept under the state's name, so a behaviour keeps its fields
// from one visit to the next.
const StateMachine::Behaviours& StateMachine::BehavioursOf(const AnimatorState& state) {
    Behaviours& behaviours = m_behaviours[state.name];
    while (behaviours.size() < state.behaviours.size()) {
        const Value& document = state.behaviours[behaviours.size()];
        behaviours.push_back(Assets::FromDocument<StateBehaviour>(document, LoadContext(state.name)));
    }
    return behaviours;
}

}  // namespace engine
