/*
 * Keeps waiting callbacks and, on a final result, takes out those it suits before calling them.
 */
#include "sdk/foundation/framework/lifecycle/ResultListeners.h"

#include "engine/core/ErrorBoundary.h"

namespace ZandrelGames::Nubrel {

void ResultListeners::Add(ResultCallback callback, std::optional<InitializationResult> wanted) {
    if (callback) m_listeners.push_back({std::move(callback), wanted});
}

void ResultListeners::Raise(InitializationResult result) {
    if (!IsFinal(result)) return;
    std::vector<Listener> due;
    // Sorting ends before the first call, so a callback may add listeners without disturbing
    // either loop. On a failure, a listener that wants `Initialized` goes back in the list.
    for (Listener& listener : std::exchange(m_listeners, {})) {
        (listener.wanted.value_or(result) == result ? due : m_listeners).push_back(std::move(listener));
    }
    for (const Listener& listener : due) {
        engine::ErrorBoundary::Run("a readiness callback", nullptr, [&] { listener.callback(result); });
    }
}

}  // namespace ZandrelGames::Nubrel
