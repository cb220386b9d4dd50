#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateBehaviour.h"

namespace engine {

/// One animator's place in its controller: its parameters, its state and the overlay on that.
class StateMachine {
public:
    /// A state that is playing.
    struct Layer {
        const AnimatorState* state = nullptr;
        Playback playback;
        /// Tells one visit to a state from the next.
        std::uint64_t visit = 0;

        AnimatorStateInfo Info() const;
    };

    explicit StateMachine(Asset<AnimatorController> controller);

    /// Back to the start state and the first values.
    void Reset();

    /// Null for an unknown one. A bool is 0 or 1.
    float* FindParameter(std::string_view name);
    float Parameter(std::string_view name, float otherwise = 0) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    /// Without `fade`, the authored one counts.
    void Enter(const AnimatorState& state, std::optional<float> fade = {});
    /// Takes the transitions that are due, and chooses the clips of blends.
    void Update();
    /// The fade that the changes of state since last asked call for; none without a change.
    std::optional<float> TakeFade() { return std::exchange(m_fade, std::nullopt); }
    /// Tells the behaviours of the current state what has happened since last time.
    void RunBehaviours(Animator& animator);

    Layer& Base() { return m_base; }
    Layer* Overlay() { return m_overlay ? &*m_overlay : nullptr; }
    const Layer& Current() const { return m_overlay ? *m_overlay : m_base; }

private:
    using Behaviours = std::vector<Asset<StateBehaviour>>;

    bool IsLocked() const { return m_overlay && m_overlay->state->locked; }
    /// Whether the trigger is used up.
    bool Answer(std::string_view trigger);
    /// Takes the first open transition with that trigger, or without any for an empty one.
    bool TakeTransition(std::string_view trigger);
    bool IsOpen(const AnimatorTransition& transition) const;
    void ChooseClips(Layer& layer) const;
    float FadeOf(const AnimatorState& state) const { return state.fade.value_or(m_controller->fade); }
    const Behaviours& BehavioursOf(const AnimatorState& state);

    Asset<AnimatorController> m_controller;
    std::map<std::string, float, std::less<>> m_parameters;
    /// Oldest first.
    std::vector<std::string> m_triggers;
    Layer m_base;
    std::optional<Layer> m_overlay;
    std::optional<float> m_fade;
    std::uint64_t m_visits = 0;
    std::map<std::string, Behaviours> m_behaviours;
    /// What the behaviours last heard of.
    Layer m_announced;
};

}  // namespace engine
