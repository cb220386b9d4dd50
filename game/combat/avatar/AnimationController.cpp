/*
 * Passes names on to an animator and remembers them, so that a repeated request does not restart
 * what plays, except through the calls that do not compare. States and triggers are remembered
 * apart, and `Rewind` forgets both, so that the next request goes through whatever its name. The
 * blend tree is eased by a routine outside that memory.
 */
#include "game/combat/avatar/AnimationController.h"

#include "engine/animation/Animator.h"

namespace game {

void AnimationController::Describe(engine::Fields<AnimationController>& fields) {
    fields.Add("animAll", &AnimationController::animAll);
    fields.Operation("AnimeStart", &AnimationController::AnimeStart);
}

void AnimationController::Awake() {
    if (!animAll) animAll = GetComponentInChildren<engine::Animator>(engine::Include::Inactive);
}

// `state` goes to the animator, while `trigger` is just compared and kept: of two different states
// asked for in a row under one `trigger`, the second is dropped.
void AnimationController::AnyStateAnimControl(std::string_view state, std::string_view trigger, bool rootMotion) {
    if (!animAll || trigger == triggerState) return;
    triggerState = trigger;
    animAll->SetTrigger(std::string(state));
    animAll->applyRootMotion = rootMotion;
}

void AnimationController::ChangeAnimStateString(std::string_view newState) {
    if (newState != currentState) Play(newState);
}

void AnimationController::ChangeAnimStateStringRandom(std::string_view newState, std::string_view newState2) {
    if (!animAll || currentState == newState || currentState == newState2) return;
    randomAnimInt = Random::Range(0, 2);
    Play(randomAnimInt == 0 ? newState : newState2);
}

void AnimationController::ChangeAnimStateStringRandom(bool play, std::span<const std::string_view> states) {
    if (play && !states.empty()) Play(Random::Pick(states));
}

void AnimationController::ChangeAnimState(AnimState state) {
    currAnimState = state;
    if (animAll) animAll->Play(engine::EnumName(state));
}

void AnimationController::Rewind() {
    currentState.clear();
    triggerState.clear();
    if (animAll) animAll->Rewind();
}

engine::Routine AnimationController::BlendTreeAnimControl(float value, float time) {
    constexpr float kTick = 0.01f;
    constexpr float kNearEnough = 0.01f;
    animAll->Play("Blend Tree");
    while (true) {
        co_await engine::RealSeconds(kTick);
        const float current = animAll->GetFloat("Value");
        if (std::abs(value - current) < kNearEnough) co_return;
        // With `value` 0, a current 0.8 and a factor of 0.1 this gives 0.64, where aiming at 0
        // would give 0.72. The clamp keeps a long frame from going below 0.
        const float goal = value == 0 ? -current : value;  // down twice as fast as up
        animAll->SetFloat("Value", engine::Clamp01(engine::Lerp(current, goal, time * Time::RealDelta())));
    }
}

void AnimationController::Play(std::string_view state) {
    if (!animAll) return;
    currentState = state;
    animAll->Play(currentState);
}

}  // namespace game
