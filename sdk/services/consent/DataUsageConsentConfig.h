#pragma once

#include "engine/assets/Template.h"
#include "sdk/foundation/framework/lifecycle/ModuleConfig.h"

namespace ZandrelGames::DataUsageConsent {

class DataUsageConsentConfig : public Nubrel::ModuleConfig {
public:
    enum class GeoLocationDetectionURL { Google, EngineServices };

    /// Which endpoint the area lookup asks.
    GeoLocationDetectionURL GeoLocationDetectionMethod = GeoLocationDetectionURL::Google;
    /// Where each endpoint is: "https://host".
    std::string GoogleHost;
    std::string EngineServicesHost;
    /// The popup that asks when no consent-management service does.
    engine::Template DefaultPopupTemplate;
    /// The age that the popup names.
    int AgeRestriction = 16;
    bool UseNativeTexts = true;
    bool PreATTPopupEnabled = true;

    static void Describe(engine::Fields<DataUsageConsentConfig>& fields);

    bool InternetRequired() const override { return false; }
};

}  // namespace ZandrelGames::DataUsageConsent
