/*
 * Measures what the frame loop costs with 10,000 nearly empty components, of which 1,000 also run
 * a routine that either sleeps throughout or wakes every frame. The components count their updates
 * and wakes in shared totals, which are checked after the timing.
 */
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "tools/bench/Benchmarks.h"

#include <stdexcept>

namespace bench {
namespace {

constexpr int kComponents = 10'000;
constexpr int kComponentsPerRoutine = 10;
constexpr int kFrames = 2000;

class Ticker : public engine::Component {
public:
    long* updates = nullptr;
    long* wakes = nullptr;

    // Outlasts the benchmark: its 2,001 frames would have to last about 500 s each to reach the
    // end.
    engine::Routine Sleep() { co_await engine::Seconds(1e6f); }
    engine::Routine WakeEveryFrame() {
        while (true) {
            ++*wakes;
            co_await engine::NextFrame();
        }
    }

private:
    void Update() override {
        m_age += engine::Time::Delta();
        ++*updates;
    }

    float m_age = 0;
};

void MeasureFrames(std::string_view label, engine::Routine (Ticker::*routine)()) {
    const BareEngine engine;
    long updates = 0;
    long wakes = 0;
    for (int i = 0; i < kComponents; ++i) {
        Ticker& ticker = engine::SceneObject::Create("Ticker").AddComponent<Ticker>();
        ticker.updates = &updates;
        ticker.wakes = &wakes;
        // The counters are set first because WakeEveryFrame writes through `wakes` as soon as it
        // runs.
        if (i % kComponentsPerRoutine == 0) ticker.StartRoutine((ticker.*routine)());
    }
    Measure("The frame in which 10,000 components start", 1, engine::FrameLoop::RunFrame);
    Measure(label, kFrames, engine::FrameLoop::RunFrame);
    // A figure is worth nothing if the frames skipped the work.
    if (updates != long{kComponents} * (kFrames + 1)) {
        throw std::logic_error("not every component was updated every frame");
    }
    // Only a lower bound, 1,000 * 2,000 = 2,000,000, as the starting frame may add wakes of its
    // own.
    if (routine == &Ticker::WakeEveryFrame && wakes < long{kComponents} / kComponentsPerRoutine * kFrames) {
        throw std::logic_error("not every routine woke every frame");
    }
}

}  // namespace

void FrameOverhead() {
    MeasureFrames("A frame of 10,000 updating components and 1,000 waiting routines", &Ticker::Sleep);
    MeasureFrames("The same with the 1,000 routines waking every frame", &Ticker::WakeEveryFrame);
}

}  // namespace bench
