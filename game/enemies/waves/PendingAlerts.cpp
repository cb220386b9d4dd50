/*
 * Keeps a handle to each delayed call it schedules, so that those still waiting can be cancelled
 * together.
 */
#include "game/enemies/waves/PendingAlerts.h"

namespace game {

namespace {

struct Scheduled {
    std::vector<engine::DelayedCall> calls;
};

}  // namespace

void PendingAlerts::Schedule(engine::TimeBase base, float seconds, Action alert) {
    std::vector<engine::DelayedCall>& calls = PerRun<Scheduled>::Get().calls;
    // Finished calls are dropped here, or the list would grow with each alert.
    std::erase_if(calls, [](engine::DelayedCall call) { return !call.IsPending(); });
    calls.push_back(engine::Scheduler::After(seconds, std::move(alert), {.timeBase = base}));
}

void PendingAlerts::CancelAll() {
    for (const engine::DelayedCall call : std::exchange(PerRun<Scheduled>::Get().calls, {})) call.Cancel();
}

}  // namespace game
