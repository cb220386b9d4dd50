/*
 * Declares the service that hands custom and standard events to the engine's analytics.
 */
#pragma once

#include "sdk/analytics/services/AnalyticsService.h"

namespace ZandrelGames::MiraboModule {

/// Sends events to the engine maker's analytics, which `ZGServicesBridge` starts.
class EngineAnalyticsService final : public AnalyticsService<EngineAnalyticsService, IEngineAnalyticsService> {
public:
    EngineAnalyticsService() : AnalyticsService("Mirabo-Engine") {}

    void SendCustom(Text eventName, Data parameters = std::nullopt) override;

private:
    // Waits for nothing, so an initialized state here says nothing about whether the bridge has
    // started the SDK.
    void OnInitialize(ResultCallback setResult) override { setResult(InitializationResult::Initialized); }
    void Send(Text operation, Text event, const ValueMap& arguments, Data data, bool quietly) override;
};

}  // namespace ZandrelGames::MiraboModule
