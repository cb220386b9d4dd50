/*
 * Holds delayed calls in a map sorted by rising id, and `RunDueCalls` walks it once, dropping
 * calls of destroyed owners and running those that are due. A one-time call leaves the map before
 * its action runs, while a repeating one stays with a new deadline. Actions may schedule and
 * cancel freely during the walk.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

struct Call {
    Action action;
    CallOptions options;
    double deadline = 0;
    std::optional<float> period;
    std::int64_t frameAsked = 0;

    // The frame test holds back a call with no delay that an action adds during the walk, which
    // would otherwise run in the same pass.
    bool IsDue() const { return frameAsked < Time::FrameCount() && Time::HasReached(deadline, options.timeBase); }
    bool Matches(EntityId owner, std::string_view name) const {
        return options.owner == owner && (name.empty() || options.name == name);
    }
};

struct PendingCalls {
    /// By id, which is the order they were asked for.
    std::map<std::uint64_t, std::shared_ptr<Call>> calls;
    // Raised before use, so the first id is 1 and a default `DelayedCall` with id 0 matches
    // nothing.
    std::uint64_t lastId = 0;
};

auto& Calls() {
    return PerRun<PendingCalls>::Get().calls;
}

DelayedCall Schedule(float delay, std::optional<float> period, Action action, CallOptions options) {
    const double deadline = Time::Precise(options.timeBase) + delay;
    const std::uint64_t id = ++PerRun<PendingCalls>::Get().lastId;
    Calls()[id] =
        std::make_shared<Call>(Call{std::move(action), std::move(options), deadline, period, Time::FrameCount()});
    return {id};
}

void Run(std::uint64_t id, Call& call) {
    if (call.period) {
        // Counts from the old deadline to keep the rhythm, but never from the past: with deadline
        // 10, period 1 and a clock at 13.5, the next is 13.5, so missed periods aren't made up one
        // by one.
        call.deadline = std::max(call.deadline + *call.period, Time::Precise(call.options.timeBase));
    } else {
        Calls().erase(id);
    }
    ErrorBoundary::Run("a delayed call", EntityTable::Find(call.options.owner), call.action);
}

}  // namespace

bool DelayedCall::IsPending() const {
    const auto found = Calls().find(id);
    return found != Calls().end() && !EntityTable::IsOrphaned(found->second->options.owner);
}

void DelayedCall::Cancel() const {
    // `Peek` keeps a late cancel, say from a destructor at the end of the run, from creating the
    // list anew.
    if (PendingCalls* pending = PerRun<PendingCalls>::Peek()) pending->calls.erase(id);
}

DelayedCall Scheduler::After(float seconds, Action action, CallOptions options) {
    return Schedule(seconds, std::nullopt, std::move(action), std::move(options));
}

DelayedCall Scheduler::Repeat(float firstDelay, float period, Action action, CallOptions options) {
    return Schedule(firstDelay, period, std::move(action), std::move(options));
}

void Scheduler::Cancel(EntityId owner, std::string_view name) {
    std::erase_if(Calls(), [&](const auto& entry) { return entry.second->Matches(owner, name); });
}

bool Scheduler::IsPending(EntityId owner, std::string_view name) {
    return std::ranges::any_of(Calls(), [&](const auto& entry) { return entry.second->Matches(owner, name); });
}

void Scheduler::RunDueCalls() {
    auto& calls = Calls();
    for (auto next = calls.begin(); next != calls.end();) {
        if (EntityTable::IsOrphaned(next->second->options.owner)) {
            next = calls.erase(next);
        } else if (next->second->IsDue()) {
            const auto [id, call] = *next;  // a copy: the action may cancel any call, itself included
            Run(id, *call);
            // Looked up afresh by id, because the action may have erased the entry that any saved
            // iterator pointed to.
            next = calls.upper_bound(id);
        } else {
            ++next;
        }
    }
}

}  // namespace engine
