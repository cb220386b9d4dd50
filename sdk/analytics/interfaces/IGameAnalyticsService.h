/*
 * Holds the event records and enumerations of the GameAnalytics service and the interface that
 * takes them. A caller fills a record and passes it by reference to the matching method, in most
 * cases with extra fields. Nothing in the records is validated here.
 */
#pragma once

#include "sdk/analytics/interfaces/IAnalyticsService.h"

#include <cstdint>
#include <optional>

namespace ZandrelGames::MiraboModule {

namespace GameAnalytics {

// `Undefined` comes first in each of these enumerations and is the default in the records, so a
// field that was never set can be told from a real choice.
enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, AppOpen };
enum class AdError { Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };
enum class ErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };
enum class ResourceFlowType { Undefined, Source, Sink };
enum class ProgressionStatus { Undefined, Start, Complete, Fail };

// The direction is in `flowType`, apart from the amount: spending 50 is `Sink` with an amount of
// 50.
struct ResourceEvent {
    ResourceFlowType flowType = ResourceFlowType::Undefined;
    std::string currency;
    float amount = 0;
    std::string itemType;
    std::string itemId;
};

struct AdEvent {
    AdAction adAction = AdAction::Undefined;
    AdType adType = AdType::Undefined;
    std::string adSdkName;
    std::string adPlacement;
    // Absent means not measured or not applicable, which a plain 0 could not express; the same
    // holds for `noAdReason`.
    std::optional<std::int64_t> duration;
    std::optional<AdError> noAdReason;
};

struct ProgressionEvent {
    ProgressionStatus progressionStatus = ProgressionStatus::Undefined;
    std::string progression01;
    std::string progression02;
    std::string progression03;
    // A score of 0 is a real score; leave it empty when there is none.
    std::optional<int> score;
};

struct ImpressionEvent {
    std::string adUnitId;
    std::string adUnitFormat;
    std::string networkName;
    std::string placement;
    std::string creativeId;
    double revenue = 0;
    std::string countryCode;
    std::string sdkName;
    std::string sdkVersion;
    std::string rawData;
};

}  // namespace GameAnalytics

/// A service that this application does not include; a placeholder answers for it.
class IGameAnalyticsService : public IAnalyticsService {
public:
    using Fields = const engine::ValueMap&;

    // The default `fields` is a temporary that lives only until the call returns, so an
    // implementation that holds events for later must copy the map.
    virtual void SendDesignEvent(const std::string& eventName, std::optional<float> eventValue = {},
                                 Fields fields = {}) = 0;
    virtual void SendErrorEvent(GameAnalytics::ErrorSeverity severity, const std::string& message,
                                Fields fields = {}) = 0;
    virtual void SendResourceEvent(const GameAnalytics::ResourceEvent& event, Fields fields = {}) = 0;
    virtual void SendAdEvent(const GameAnalytics::AdEvent& event, Fields fields = {}) = 0;
    virtual void SendProgressionEvent(const GameAnalytics::ProgressionEvent& event, Fields fields = {}) = 0;
    // Takes no extra fields, unlike the other events.
    virtual void SendImpressionEvent(const GameAnalytics::ImpressionEvent& event) = 0;
};

}  // namespace ZandrelGames::MiraboModule
