/*
 * Drops the time scale and lifts it back to 1 in small steps timed in real seconds, with the
 * physics step kept in proportion. The ramp lives as long as slowMotionState is set and its
 * routine is not stopped.
 */
#include "game/enemies/cameras/SlowMotionManager.h"

#include "game/flow/GameManager.h"

namespace game {

namespace {

constexpr float kRampInterval = 0.05f;

bool IsGamePaused() {
    return Managers::GameManager::Instance()->Paused.Value();
}

}  // namespace

void SlowMotionManager::Describe(engine::Fields<SlowMotionManager>& fields) {
    fields.Add("slowDownFactor", &SlowMotionManager::slowDownFactor);
    fields.Add("slowDownFLength", &SlowMotionManager::slowDownFLength);
}

void SlowMotionManager::DoSlowMotion(bool slowState) {
    if (!slowState) return;
    slowMotionState = true;
    SetTimeScale(slowDownFactor);
    StartRoutine(Ramp());
}

void SlowMotionManager::StopSlowMotion() {
    StopAllRoutines();
    SetTimeScale(1);
    slowMotionState = false;
}

void SlowMotionManager::SetTimeScale(float scale) {
    if (IsGamePaused()) {
        // The pause ends at full speed.
        RestorePhysicsStep();
        return;
    }
    Time::SetScale(scale);
    Time::SetFixedStep(scale * kPhysicsStep);
}

engine::Routine SlowMotionManager::Ramp() {
    while (slowMotionState) {
        co_await engine::RealSeconds(kRampInterval);
        // Also keeps a scale of 0 out of the division below.
        if (IsGamePaused() || Time::Scale() <= 0) continue;
        const float realStepLength = Time::FixedStep() / Time::Scale();
        // With the defaults, 0.001 / 0.05 gives 0.02, and 0.02 / 2.5 adds 0.008 a pass: 119 passes
        // from 0.05 to 1. The clamp makes the last value exactly 1, which the test below relies
        // on.
        SetTimeScale(engine::Clamp01(Time::Scale() + realStepLength / slowDownFLength));
        if (Time::Scale() == 1) slowMotionState = false;
    }
}

}  // namespace game
