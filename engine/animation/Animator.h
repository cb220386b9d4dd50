#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateBehaviour.h"

#include <optional>

namespace engine {

class StateMachine;

/// Plays a state machine of clips. docs/animation.md describes the files. An unknown state or parameter is a warning.
class Animator : public AnimationPlayer {
public:
    Asset<AnimatorController> controller;
    /// Otherwise deactivating the object puts the machine back to its start. Disabling the component never does.
    bool keepStateWhenHidden = false;
    /// Measures the ground speed against the parent instead of the world, so that a passenger stands still.
    bool walksOnParent = false;

    Animator();
    ~Animator() override;

    static void Describe(Fields<Animator>& fields);

    /// A trigger stays set until a transition takes it. Several are taken in the order they were set.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name);
    void SetFloat(const std::string& name, float value);
    /// Moves the float one frame's way towards `value`, which it nears in about `dampTime`.
    void SetFloat(const std::string& name, float value, float dampTime, float deltaTime);
    float GetFloat(const std::string& name);

    /// Starts a state from its beginning, over the fade that the state is authored with.
    void Play(const std::string& state);
    void CrossFade(const std::string& state, float seconds);
    /// Puts the machine and the pose back to their start.
    void Rewind();
    bool HasState(const std::string& state) const;
    /// During a cross-fade, the state that is being faded to.
    AnimatorStateInfo CurrentState();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Animate(float seconds) override;

    /// Made on first use, and anew for another controller; null without one.
    StateMachine* Machine();
    float* FindParameter(const std::string& name);
    void Enter(const std::string& state, std::optional<float> fade);
    void MeasureGroundSpeed();
    void AdvanceState(const AnimatorState& state, Playback& playback, float seconds);
    void Warn(std::string_view kind, const std::string& name) const;

    std::unique_ptr<StateMachine> m_machine;
    Asset<AnimatorController> m_boundController;
    std::optional<Vec3> m_lastPosition;
    float m_groundSpeed = 0;
};

}  // namespace engine
