/*
 * Holds the pause flag that PauseStateManager publishes, and the setter for its deciding getter.
 */
#include "sdk/foundation/framework/managers/PauseStateManager.h"

#include <stdexcept>

namespace ZandrelGames::Nubrel {

namespace {
struct PauseState {
    Subject<bool> paused{false};
};
}  // namespace

Subject<bool>& PauseStateManager::Paused() {
    return engine::PerRun<PauseState>::Get().paused;
}

// An empty getter is rejected because OnApplicationPause calls it unchecked. Setting one does not
// re-evaluate the current value.
void PauseStateManager::SetExternalPauseStateGetter(std::function<bool()> externalPauseStateGetter) {
    if (!externalPauseStateGetter) {
        throw std::invalid_argument("externalPauseStateGetter: You cannot set a null external pause state getter");
    }
    m_countsAsPause = std::move(externalPauseStateGetter);
}

}  // namespace ZandrelGames::Nubrel
