#pragma once

#include "sdk/analytics/services/AnalyticsService.h"

namespace ZandrelGames::MiraboModule {

/// The ad network's analytics: ready once its bridge is, and deaf to custom events.
class AdmostAnalyticsService final : public AnalyticsService<AdmostAnalyticsService, IAdmostAnalyticsService> {
public:
    AdmostAnalyticsService() : AnalyticsService("Mirabo-Admost") {}

    void SendCustom(const std::string& eventName, const Parameters& parameters = std::nullopt) override;

private:
    void OnInitialize(ResultCallback setResult) override;
};

}  // namespace ZandrelGames::MiraboModule
