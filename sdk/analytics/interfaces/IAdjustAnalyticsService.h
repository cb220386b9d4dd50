#pragma once

#include "platform/ports/adjust/Adjust.h"
#include "sdk/analytics/interfaces/IAnalyticsService.h"

namespace ZandrelGames::MiraboModule {

using AttributionInfo = platform::AdjustAttribution;
using AttributionChangedDelegate = std::function<void(const AttributionInfo&)>;

/// The attribution until the service has reported one.
inline AttributionInfo NullAttribution() {
    return {.costAmount = 0.0};
}

/// The attribution service. Every parameter reaches it as text.
class IAdjustAnalyticsService : public IAnalyticsService {
public:
    /// One impression's revenue, which must be above 0. `sdkSource` names the mediation SDK.
    virtual void SendAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                               const std::string& placement, const std::string& sdkSource,
                               const std::string& currency) = 0;
    virtual void SendAdRevenue(const std::string& source, const std::string& payload) = 0;
    /// An event that carries `ecpm` as its revenue.
    virtual void SendECPMEvent(const std::string& eventName, double ecpm, const std::string& currency) = 0;
    /// Conversion values exist only on iOS; here nothing is sent.
    virtual void UpdateConversion(int conversionValue) = 0;

    virtual AttributionInfo GetAttribution() = 0;
    /// There is one callback; this replaces it.
    virtual void SetAttributionChangeCallback(AttributionChangedDelegate callback) = 0;
};

}  // namespace ZandrelGames::MiraboModule
