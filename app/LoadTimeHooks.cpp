#include "app/LoadTimeHooks.h"

#include "sdk/foundation/framework/managers/GlobalEventsManager.h"
#include "sdk/foundation/framework/managers/InternetConnectionManager.h"
#include "sdk/foundation/framework/managers/PauseStateManager.h"
#include "sdk/foundation/inventory/Hollin.h"

namespace app {

using namespace ZandrelGames;

void RunHooksBeforeFirstScene() {
    Nubrel::GlobalEventsManager::Inject();
    Nubrel::InternetConnectionManager::Inject();
    HollinModule::Hollin::Inject();
}

void RunHooksAfterFirstScene() {
    Nubrel::PauseStateManager::Inject();
}

}  // namespace app
