#pragma once

#include "engine/Engine.h"
#include "sdk/foundation/framework/SingletonBehaviour.h"

namespace game {

/// Drops the time scale and ramps it back in real time. It leaves the time scale alone while the game is paused.
class SlowMotionManager : public ZandrelGames::Nubrel::SingletonBehaviour<SlowMotionManager> {
public:
    /// The physics step at full speed.
    static constexpr float kPhysicsStep = 0.02f;

    bool slowMotionState = false;
    /// The time scale that slow motion starts at.
    float slowDownFactor = 0.05f;
    /// The larger, the slower the ramp.
    float slowDownFLength = 2.5f;

    static void Describe(engine::Fields<SlowMotionManager>& fields);

    /// With true, starts slow motion. Started again before it has ended, it ramps twice as fast.
    void DoSlowMotion(bool slowState);
    void StopSlowMotion();

    /// Sets the time scale, and the physics step in proportion.
    static void SetTimeScale(float scale);
    static void RestorePhysicsStep() { Time::SetFixedStep(kPhysicsStep); }

private:
    engine::Routine Ramp();
};

}  // namespace game
