#pragma once

#include "sdk/analytics/interfaces/IAnalyticsService.h"

#include <cstdint>

namespace ZandrelGames::MiraboModule {

/// Firebase Analytics and its predefined events. It takes numbers and texts as parameters, and drops any other.
class IFirebaseAnalyticsService : public IAnalyticsService {
public:
    using Text = const std::string&;
    using Extra = const Parameters&;

    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterValue = "value";

    virtual void SetUserId(Text userId) = 0;
    virtual void SetUserProperty(Text property, Text value) = 0;

    void SendAppOpen(Extra extra = std::nullopt);
    void SendAdImpression(double revenue, Text networkName, Text adUnitId, Text adFormat, Text sdkSource, Text currency,
                          Extra extra = std::nullopt);
    /// `amount` is a whole number or a fraction, and is sent as such.
    void SendEarnVirtualCurrency(Text currency, const engine::Value& amount, Extra extra = std::nullopt);
    void SendSpendVirtualCurrency(Text currency, Text itemName, const engine::Value& amount,
                                  Extra extra = std::nullopt);
    void SendLevelStart(Text levelName, Extra extra = std::nullopt);
    void SendLevelEnd(Text levelName, bool success, Extra extra = std::nullopt);
    void SendLevelUp(std::int64_t level, Extra extra = std::nullopt);
    void SendLevelUp(std::int64_t level, Text character, Extra extra);
    void SendScreenView(Text screenClass, Text screenName, Extra extra = std::nullopt);
    void SendTutorialBegin(Extra extra = std::nullopt);
    void SendTutorialEnd(Extra extra = std::nullopt);

private:
    /// `operation` is the caller's name, for the log.
    virtual void SendPredefined(Text operation, Text event, const engine::ValueMap& standard, Extra extra) = 0;
};

}  // namespace ZandrelGames::MiraboModule
