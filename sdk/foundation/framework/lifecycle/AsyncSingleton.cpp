/*
 * Holds callbacks back until the first result, and answers later ones on the spot from the current
 * state.
 */
#include "sdk/foundation/framework/lifecycle/AsyncSingleton.h"

namespace ZandrelGames::Nubrel {

void OneShotStart::WhenReady(ResultCallback callback) {
    if (!m_ready) {
        m_listeners.Add(std::move(callback));
    } else if (callback) {
        callback(m_state);
    }
}

void OneShotStart::SetState(InitializationResult result) {
    // The flag is set before the listeners are told, so a callback that registers another from
    // within gets its answer at once.
    const bool isFirst = !std::exchange(m_ready, true);
    m_state.SetValue(result);
    if (isFirst) m_listeners.Raise(m_state);
}

void OneShotStart::When(InitializationResult wanted, engine::Action callback) {
    if (!callback) return;
    if (!m_ready) {
        m_listeners.Add([callback = std::move(callback)](InitializationResult) { callback(); }, wanted);
    } else if (m_state.Value() == wanted) {
        callback();
    }
}

}  // namespace ZandrelGames::Nubrel
