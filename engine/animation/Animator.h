#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/StateBehaviour.h"

#include <optional>

namespace engine {

class StateMachine;
struct AnimatorController;

/// Plays a state machine of clips. docs/animation.md describes the files. An unknown state or parameter is a warning.
class Animator : public AnimationPlayer {
public:
    Asset<AnimatorController> controller;
    /// Otherwise deactivating the object puts the machine back to its start. Disabling the component never does.
    bool keepStateWhenHidden = false;

    Animator();
    ~Animator() override;

    static void Describe(Fields<Animator>& fields);

    /// A trigger stays set until a transition takes it. Several are taken in the order they were set.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name);
    void SetFloat(std::string_view name, float value);
    /// Moves the float one frame's way towards `value`, which it nears in about `dampTime`.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name);

    /// Starts a state from its beginning, over the fade that the state is authored with.
    void Play(std::string_view state);
    void CrossFade(std::string_view state, float seconds);
    bool HasState(std::string_view state) const;
    /// During a cross-fade, the state that is being faded to.
    AnimatorStateInfo CurrentState();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Animate(float seconds) override;

    /// Made on first use, and anew for another controller.
    StateMachine& Machine();
    void Start(std::string_view state, std::optional<float> fade);
    void MeasureGroundSpeed();
    void Warn(std::string_view kind, std::string_view name) const;

    std::unique_ptr<StateMachine> m_machine;
    Asset<AnimatorController> m_boundController;
    std::optional<Vec3> m_lastPosition;
    float m_groundSpeed = 0;
};

}  // namespace engine
