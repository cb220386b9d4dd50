#pragma once

#include "platform/ports/adjust/AdjustOptions.h"

#include <string>

namespace ZandrelGames::MiraboModule {

struct AdjustAnalyticsServiceConfig : platform::AdjustOptions {
    std::string androidAppToken;
    /// A deferred deep link also sends the event "onDeeplink".
    bool deeplink = false;
    /// For each partner, the consent template that decides whether data is shared with it.
    engine::ValueMap partnerSharingDictonary{
        {"apple_ads", "weoN4Lb_MjWLuu"}, {"facebook", "ocv9HNX_g"},
        {"adwords", "S1_9Vsuj-Q"},       {"google_marketing_platform", "t-TPeXsRi"},
        {"snapchat", "QcD9GVNXZ"},       {"tencent", "tMLzMavbHZoxW0"},
        {"tiktok_san", "6-qobRfu"},      {"twitter", "Skj79NodobQ"},
        {"yahoo_gemini", "HJSPc4ids-Q"}, {"yahoo_japan_search", "gUbemZYaQwqxss"},
    };

    static void Describe(engine::Fields<AdjustAnalyticsServiceConfig>& fields) {
        fields.Extends<AdjustOptions>();
        fields.Add("androidAppToken", &AdjustAnalyticsServiceConfig::androidAppToken);
        fields.Add("deeplink", &AdjustAnalyticsServiceConfig::deeplink);
        fields.Add("partnerSharingDictonary", &AdjustAnalyticsServiceConfig::partnerSharingDictonary);
    }
};

}  // namespace ZandrelGames::MiraboModule
