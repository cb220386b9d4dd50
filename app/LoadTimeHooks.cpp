/*
 * Calls the Inject functions of the SDK's modules in a fixed order, in two groups around the
 * loading of the first scene. The constructor of GameRun runs one group just before
 * Scenes::LoadNow and the other just after it. A new hook therefore needs both the right group and
 * the right place within it.
 */
#include "app/LoadTimeHooks.h"

#include "game/flow/notifications/SampleNotifications.h"
#include "sdk/ads/Orvex.h"
#include "sdk/ads_applovin/ApplovinMediationService.h"
#include "sdk/analytics/AnalyticsHooks.h"
#include "sdk/foundation/framework/managers/GlobalEventsManager.h"
#include "sdk/foundation/framework/managers/InternetConnectionManager.h"
#include "sdk/foundation/framework/managers/PauseStateManager.h"
#include "sdk/foundation/inventory/Hollin.h"
#include "sdk/services/Services.h"
#include "sdk/services/consent/DataUsageConsentManager.h"

namespace app {

using namespace ZandrelGames;

void RunHooksBeforeFirstScene() {
    Nubrel::GlobalEventsManager::Inject();
    Nubrel::InternetConnectionManager::Inject();
    HollinModule::Hollin::Inject();
    InjectAnalyticsBeforeFirstScene();
    OrvexModule::Services::Applovin::ApplovinMediationService::Inject();
    InjectServicesBeforeFirstScene();
    OrvexModule::Orvex::Inject();
    PendraModule::Samples::LiveOpsDefaultNotifications::SampleNotifications::Inject();
}

// Moving a call from here to the group above would run it before the first scene is loaded.
void RunHooksAfterFirstScene() {
    Nubrel::PauseStateManager::Inject();
    DataUsageConsent::DataUsageConsentManager::Inject();
    InjectAnalyticsAfterFirstScene();
}

}  // namespace app
