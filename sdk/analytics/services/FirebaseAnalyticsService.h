#pragma once

#include "sdk/analytics/services/AnalyticsService.h"

namespace ZandrelGames::MiraboModule {

/// Sends events to Firebase Analytics and keeps it told of consent. A send is tried at once, whatever the service's
/// state, and once more when the service is ready if Firebase refused it.
class FirebaseAnalyticsService final : public AnalyticsService<FirebaseAnalyticsService, IFirebaseAnalyticsService> {
public:
    FirebaseAnalyticsService() : AnalyticsService("Mirabo-Firebase") {}

    void SetUserId(Text userId) override;
    void SetUserProperty(Text property, Text value) override;
    void SendCustom(Text eventName, Extra parameters = std::nullopt) override;

private:
    struct Send {
        std::string operation;
        std::string eventName;
        std::string token;
        ValueMap standard;
        /// None when the caller gave none, which the log tells from an empty map.
        std::optional<ValueMap> extra;
    };

    void OnInitialize(ResultCallback setResult) override;
    void InitializeInternal();
    void SetConsents();

    void SendPredefined(Text operation, Text event, const ValueMap& standard, Extra extra) override;
    /// `culprit` names the send in the warning.
    void SendNowOrWhenInitialized(const Send& send, Text culprit);
    void LogEvent(const Send& send) const;
    ValueMap ValidateParameters(const ValueMap& parameters) const;
};

}  // namespace ZandrelGames::MiraboModule
