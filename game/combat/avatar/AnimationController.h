#pragma once

#include "engine/Engine.h"

#include <span>

namespace engine {
class Animator;
}

namespace game {

/// Drives a character's animator by name, without replaying what is already playing.
class AnimationController : public engine::Component {
public:
    // clang-format off
    enum class AnimState {
        Idle, RifleSprintStart, RifleSprintLoop, RifleWalkStop, FiretoCrouch, CrouchtoFire, RifleCrouchLoop,
        Crawl_Start, Crawl_Stop, Jump, Dead, SprintStopPB, VaultPB, PaintballDead,
    };
    // clang-format on

    /// When not set, the nearest on or below this object.
    Ref<engine::Animator> animAll;
    AnimState currAnimState = AnimState::Idle;
    /// The state last played by name.
    std::string currentState;
    /// The name under which the last trigger was remembered.
    std::string triggerState;
    /// Which of its two names the last two-way draw took.
    int randomAnimInt = 0;

    static void Describe(engine::Fields<AnimationController>& fields);

    /// Sets the trigger `state`, unless `trigger` is the name that was remembered last.
    void AnyStateAnimControl(std::string_view state, std::string_view trigger, bool rootMotion);
    void Trigger(std::string_view name, bool rootMotion = false) { AnyStateAnimControl(name, name, rootMotion); }

    void ChangeAnimStateString(std::string_view newState);
    /// Plays one of the two, unless either is playing.
    void ChangeAnimStateStringRandom(std::string_view newState, std::string_view newState2);
    /// With `play`, plays one of the states, from its start even if it is playing.
    void ChangeAnimStateStringRandom(bool play, std::span<const std::string_view> states);
    void ChangeAnimState(AnimState state);
    /// Puts the animator back to its first state and forgets what was played.
    void Rewind();
    void AnimeStart() { currAnimState = AnimState::RifleSprintStart; }

    /// Eases the blend tree's float to `value`, which is 0 or 1, at the rate `time`.
    engine::Routine BlendTreeAnimControl(float value, float time);

private:
    void Awake() override;
    void Play(std::string_view state);
};

}  // namespace game
