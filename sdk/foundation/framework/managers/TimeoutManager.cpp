/*
 * Keeps one entry per context name in the manager's map, each with a timed-out flag and its
 * waiting listeners. CreateContext clears the flag and starts a CountDown routine, which sets the
 * flag and hands the listeners their callbacks. The static calls do nothing, or answer false, when
 * there is no manager instance.
 */
#include "sdk/foundation/framework/managers/TimeoutManager.h"

#include <algorithm>

namespace ZandrelGames::Nubrel {

void TimeoutManager::CreateContext(std::string_view context, float timeoutIn) {
    const auto manager = Instance();
    if (!manager) return;
    // Listeners already waiting on the name stay registered; only the flag is cleared.
    manager->m_contexts[std::string(context)].timedOut = false;
    manager->StartRoutine(manager->CountDown(std::string(context), timeoutIn));
}

void TimeoutManager::StartListeningForTimeout(std::string_view context, const void* listener, engine::Action callback) {
    // A context that was merely reset still exists, so listening on it starts no countdown.
    if (!Find(context)) CreateContext(context, DefaultTimeout);
    TimeoutContext* found = Find(context);
    if (!found || !callback) return;
    if (found->timedOut) {
        callback();
    } else if (std::ranges::count(found->listeners, listener, &Listener::identity) == 0) {
        found->listeners.push_back({listener, std::move(callback)});
    }
}

void TimeoutManager::StopListeningForTimeout(std::string_view context, const void* listener) {
    if (TimeoutContext* found = Find(context)) {
        std::erase_if(found->listeners, [listener](const Listener& each) { return each.identity == listener; });
    }
}

bool TimeoutManager::HasTimedOut(std::string_view context) {
    const TimeoutContext* found = Find(context);
    return found && found->timedOut;
}

void TimeoutManager::ResetTimeout(std::string_view context) {
    if (TimeoutContext* found = Find(context)) found->timedOut = false;
}

TimeoutManager::TimeoutContext* TimeoutManager::Find(std::string_view context) {
    const auto manager = Instance();
    if (!manager) return nullptr;
    const auto found = manager->m_contexts.find(context);
    return found == manager->m_contexts.end() ? nullptr : &found->second;
}

// The name is taken by value because the routine outlives the caller's string_view.
engine::Routine TimeoutManager::CountDown(std::string context, float seconds) {
    co_await engine::RealSeconds(seconds);
    TimeoutContext& expired = m_contexts[context];
    expired.timedOut = true;
    // The list is emptied before the first callback, so callbacks may start or stop listening
    // without disturbing this loop.
    for (const Listener& listener : std::exchange(expired.listeners, {})) {
        engine::ErrorBoundary::Run("a time-out listener", this, listener.callback);
    }
}

}  // namespace ZandrelGames::Nubrel
