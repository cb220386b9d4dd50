#pragma once

#include "sdk/foundation/framework/SingletonBehaviour.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ZandrelGames::Nubrel {

/// Named countdowns in real time. All who listen on one name share its countdown and are called once when it ends.
class TimeoutManager : public SingletonBehaviour<TimeoutManager> {
public:
    static constexpr float DefaultTimeout = 10;
    /// Bounds the start of the vendors' services. Nothing resets it, so it ends 10 s after its first listener came.
    static constexpr std::string_view InitializationContext = "InitializationContext";

    /// Makes the context count (again). A countdown that is already running goes on beside the new one.
    static void CreateContext(std::string_view context, float timeoutIn);
    /// `listener` only tells callers apart: each listens once on a context. A new context lasts `DefaultTimeout`, and
    /// one that has timed out calls back at once.
    static void StartListeningForTimeout(std::string_view context, const void* listener, engine::Action callback);
    static void StopListeningForTimeout(std::string_view context, const void* listener);
    static bool HasTimedOut(std::string_view context);
    /// Forgets that the context timed out, without starting a countdown.
    static void ResetTimeout(std::string_view context);

private:
    struct Listener {
        const void* identity;
        engine::Action callback;
    };

    struct TimeoutContext {
        std::vector<Listener> listeners;
        bool timedOut = false;
    };

    static TimeoutContext* Find(std::string_view context);
    engine::Routine CountDown(std::string context, float seconds);

    std::map<std::string, TimeoutContext, std::less<>> m_contexts;
};

}  // namespace ZandrelGames::Nubrel
