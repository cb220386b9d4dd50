/*
 * Advances game and real time once a frame and hands game time to physics in fixed steps. All of
 * it works on one per-run state: the frame's start adds to the game time that physics owes, and
 * entering steps until none is due pays it off. What is left over becomes the step fraction.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/core/TimeFreeze.h"

#include <algorithm>

namespace engine {
namespace {

/// A longer frame is a hitch: the game falls behind rather than jumps.
constexpr double kLongestFrame = 0.1;
// At scale 1 and a step of 0.02 a frame adds at most five steps; this bounds high scales and short
// steps.
constexpr int kMostStepsPerFrame = 32;
constexpr float kShortestStep = 1e-4f;
// Sums of fractions may fall just short of a step or deadline, which would then come late.
constexpr double kRounding = 1e-6;

struct FrameTime {
    double game = 0;
    double real = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float scale = 1;
    // A count, so that overlapping freezes end with the last one.
    int freezes = 0;
    std::int64_t frame = 0;

    float fixedStep = 0.02f;
    /// Game time that physics has yet to simulate.
    double unsimulated = 0;
    int stepsThisFrame = 0;
    bool inStep = false;
};

FrameTime& State() {
    return PerRun<FrameTime>::Get();
}

}  // namespace

float Time::Now() {
    return static_cast<float>(State().game);
}

float Time::Delta() {
    const FrameTime& time = State();
    return time.inStep ? time.fixedStep : time.gameDelta;
}

float Time::Real() {
    return static_cast<float>(State().real);
}

float Time::RealDelta() {
    return State().realDelta;
}

double Time::Precise(TimeBase base) {
    return base == TimeBase::Game ? State().game : State().real;
}

bool Time::HasReached(double deadline, TimeBase base) {
    return Precise(base) + kRounding >= deadline;
}

std::int64_t Time::FrameCount() {
    return State().frame;
}

float Time::Scale() {
    const FrameTime& time = State();
    return time.freezes > 0 ? 0 : time.scale;
}

void Time::SetScale(float scale) {
    State().scale = std::max(0.0f, scale);
}

float Time::FixedStep() {
    return State().fixedStep;
}

void Time::SetFixedStep(float seconds) {
    State().fixedStep = std::max(kShortestStep, seconds);
}

float Time::StepFraction() {
    const FrameTime& time = State();
    return static_cast<float>(std::clamp(time.unsimulated / time.fixedStep, 0.0, 1.0));
}

void Time::BeginFrame() {
    Clock& clock = Clock::Instance();
    clock.BeginFrame();
    FrameTime& time = State();
    const double realDelta = clock.SecondsSinceLaunch() - time.real;
    // A frame of 0.5 s at scale 2 moves real time by 0.5 but game time by 0.2.
    const double gameDelta = std::min(realDelta, kLongestFrame) * Scale();
    time.real += realDelta;
    time.game += gameDelta;
    time.unsimulated += gameDelta;
    time.realDelta = static_cast<float>(realDelta);
    time.gameDelta = static_cast<float>(gameDelta);
    time.stepsThisFrame = 0;
    ++time.frame;
}

bool Time::EnterPhysicsStep() {
    FrameTime& time = State();
    if (time.stepsThisFrame == kMostStepsPerFrame) time.unsimulated = 0;
    // A frozen frame takes no step, whatever is owed. With 0.05 owed and steps of 0.02, two run
    // and 0.01 stays, a fraction of 0.5.
    time.inStep = time.gameDelta > 0 && time.unsimulated + kRounding >= time.fixedStep;
    if (time.inStep) {
        time.unsimulated -= time.fixedStep;
        ++time.stepsThisFrame;
    }
    return time.inStep;
}

TimeFreeze::TimeFreeze() {
    ++State().freezes;
}

TimeFreeze::~TimeFreeze() {
    if (FrameTime* time = PerRun<FrameTime>::Peek()) --time->freezes;
}

}  // namespace engine
