#pragma once

#include <cstdint>

namespace engine {

/// Game time follows the time scale; real time does not.
enum class TimeBase { Game, Real };

/// Time as the frame sees it, in seconds.
class Time {
public:
    /// Game time since launch, at the start of this frame.
    static float Now();
    /// Game time that this frame covers; inside a physics step, the step's length.
    static float Delta();
    /// Real time since launch, at the start of this frame.
    static float Real();
    static float RealDelta();
    static float Delta(TimeBase base) { return base == TimeBase::Game ? Delta() : RealDelta(); }
    /// `Now` or `Real` at full precision, for deadlines.
    static double Precise(TimeBase base);
    /// Whether a deadline made from `Precise` has come, allowing for rounding.
    static bool HasReached(double deadline, TimeBase base);
    static std::int64_t FrameCount();

    /// How fast game time runs, from the next frame on. Never negative.
    static float Scale();
    static void SetScale(float scale);

    /// The length of a physics step, in game time. Never below 0.1 ms.
    static float FixedStep();
    static void SetFixedStep(float seconds);
    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    static float StepFraction();

private:
    friend class FrameLoop;

    static void BeginFrame();
    /// Enters the next physics step if one is due, or else leaves the physics part of the frame.
    static bool EnterPhysicsStep();
};

}  // namespace engine
