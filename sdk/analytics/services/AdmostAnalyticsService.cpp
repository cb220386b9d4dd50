/*
 * Ties the service's start to the bridge's readiness under a time limit, and answers custom events
 * with just a logged warning.
 */
#include "sdk/analytics/services/AdmostAnalyticsService.h"

#include "sdk/analytics/bridges/ZGAdmostBridge.h"
#include "sdk/foundation/framework/managers/TimeoutManager.h"

namespace ZandrelGames::MiraboModule {

using Nubrel::TimeoutManager;

void AdmostAnalyticsService::SendCustom(const std::string&, const Parameters&) {
    WhenInitialized([this] { Logger().Warn("Sending custom events is not available"); }, "SendCustom");
}

void AdmostAnalyticsService::OnInitialize(ResultCallback setResult) {
    TimeoutManager::StartListeningForTimeout(TimeoutManager::InitializationContext, this, [this, setResult] {
        Logger().Info("Initialized with failure. Reason: Timeout");
        setResult(InitializationResult::FailedToInitialize);
    });
    AdmostBridge::ZGAdmostBridge::Instance().WhenInitialized([this, setResult] {
        // Stopping the listener first keeps the timeout from reporting failure after success.
        // After a timeout this callback still stands, so a late bridge reports `Initialized`.
        TimeoutManager::StopListeningForTimeout(TimeoutManager::InitializationContext, this);
        setResult(InitializationResult::Initialized);
    });
}

}  // namespace ZandrelGames::MiraboModule
