/*
 * Declares the calls of the Facebook service as pure virtuals, so that callers can be written
 * against them whatever class answers.
 */
#pragma once

#include "sdk/analytics/interfaces/IAnalyticsService.h"

#include <optional>

namespace ZandrelGames::MiraboModule {

/// A service that this application does not include; a placeholder answers for it.
class IFacebookAnalyticsService : public IAnalyticsService {
public:
    using Text = const std::string&;
    using IAnalyticsService::SendCustom;

    // Without the `using` above, this overload would hide the inherited `SendCustom`. An absent
    // `valueToSum` means no value, which is different from 0.
    virtual void SendCustom(Text eventName, std::optional<float> valueToSum, const engine::ValueMap& parameters) = 0;
    virtual void SendAchievedLevel(Text level) = 0;
    virtual void SendCompletedRegistration(Text registrationMethod) = 0;
    virtual void SendCompletedTutorial(Text contentId, bool success) = 0;
    virtual void SendSpentCredits(Text contentId, Text contentType, double totalValue) = 0;
    virtual void SendUnlockedAchievement(Text description) = 0;
    virtual void SendAdImpression(float value, Text currency) = 0;
};

}  // namespace ZandrelGames::MiraboModule
