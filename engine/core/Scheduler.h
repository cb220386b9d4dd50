#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// A call that the `Scheduler` holds.
struct DelayedCall {
    std::uint64_t id = 0;

    bool IsPending() const;
    /// Harmless when it has run already.
    void Cancel() const;
};

struct CallOptions {
    TimeBase timeBase = TimeBase::Game;
    /// The call is dropped when this entity is destroyed.
    EntityId owner;
    /// Lets the owner find the call again.
    std::string name;
};

/// Calls functions later: never within the frame that asks, and at most once a frame.
class Scheduler {
public:
    static DelayedCall After(float seconds, Action action, CallOptions options = {});
    static DelayedCall Repeat(float firstDelay, float period, Action action, CallOptions options = {});

    /// Concerns the owner's calls of that name, or all of them when the name is empty.
    static void Cancel(EntityId owner, std::string_view name);
    static bool IsPending(EntityId owner, std::string_view name);

    static void RunDueCalls();
};

}  // namespace engine
