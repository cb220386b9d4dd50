#include "sdk/analytics/AnalyticsHooks.h"

#include "sdk/analytics/bridges/ZGAdmostBridge.h"
#include "sdk/analytics/bridges/ZGFirebaseBridge.h"
#include "sdk/analytics/bridges/ZGServicesBridge.h"
#include "sdk/analytics/remoteconfig/AdmostRemoteConfigService.h"
#include "sdk/analytics/remoteconfig/FirebaseRemoteConfigService.h"
#include "sdk/analytics/services/AdjustAnalyticsService.h"
#include "sdk/analytics/services/AdmostAnalyticsService.h"
#include "sdk/analytics/services/EngineAnalyticsService.h"
#include "sdk/analytics/services/FirebaseAnalyticsService.h"
#include "sdk/analytics/services/NullAnalyticsServices.h"

namespace ZandrelGames {

void InjectAnalyticsBeforeFirstScene() {
    MiraboModule::AdjustAnalyticsService::Inject();
    MiraboModule::FirebaseAnalyticsService::Inject();
    MiraboModule::EngineAnalyticsService::Inject();
    MiraboModule::AdmostAnalyticsService::Inject();
    MiraboModule::NullGameAnalyticsService::Inject();
    MiraboModule::NullFacebookAnalyticsService::Inject();
    MiraboModule::Mirabo::Inject();

    SolvaneModule::FirebaseRemoteConfigService::Inject();
    SolvaneModule::AdmostRemoteConfigService::Inject();
}

void InjectAnalyticsAfterFirstScene() {
    AdmostBridge::ZGAdmostBridge::Inject();
    FirebaseBridge::ZGFirebaseBridge::Init();
    ServicesBridge::ZGServicesBridge::Init();
    SolvaneModule::Solvane::Inject();
}

}  // namespace ZandrelGames
