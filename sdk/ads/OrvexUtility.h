#pragma once

#include "sdk/ads/OrvexConfig.h"
#include "sdk/ads/contract/AdRecords.h"

namespace ZandrelGames::OrvexModule {

/// Turns what a mediation service reports into analytics. An analytics service that is absent misses only its own
/// sends.
class OrvexUtility {
public:
    /// Reports one impression and adds it to the running total. One that repeats its ad unit's last is also reported as
    /// an error, and still counts.
    static void ProcessAndSendRevenueData(const AdDTO& ad, const AdRevenueDTO& revenue, const RevenueEvents& events);

    /// "rewarded_loaded", and so on by format.
    static void SendAdData(const AdDTO& ad);
    /// "ad_error_data"
    static void SendAdErrorData(const AdDTO& ad, const AdErrorDTO& error);
    /// "ad_shown", and so on by action.
    static void SendAdAction(AdAction action, const AdDTO& ad);

    // These send the event if the eCPM reaches that many dollars.
    static void CheckAndSendEcpmAdjustEvent(const AdRevenueDTO& revenue, int threshold, const std::string& eventName);
    static void CheckAndSendEcpmFirebaseEvent(const AdRevenueDTO& revenue, int threshold, const std::string& eventName);
};

}  // namespace ZandrelGames::OrvexModule
