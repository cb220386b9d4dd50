/*
 * Sends ad loads, errors, actions and paid impressions to Firebase and Adjust as analytics events.
 * A paid impression takes the longest path: it is compared with the last one of its ad unit, then
 * reported by eCPM threshold, as plain ad revenue, by cumulative revenue, under custom event names
 * and by impression count. Most sends look up their service through one of two templates and do
 * nothing when it is absent. The state that lasts between calls is the last impression of each ad
 * unit, kept here, and the running totals, kept by Orvex.
 */
#include "sdk/ads/OrvexUtility.h"

#include "engine/core/Strings.h"
#include "sdk/ads/Orvex.h"
#include "sdk/analytics/Mirabo.h"
#include "sdk/analytics/MiraboUtility.h"

#include <map>

namespace ZandrelGames::OrvexModule {

using MiraboModule::Mirabo;
using MiraboModule::MiraboUtility;
using Adjust = MiraboModule::IAdjustAnalyticsService;
using Firebase = MiraboModule::IFirebaseAnalyticsService;

namespace {

constexpr const char* kCurrency = "USD";

/// The last impression of each ad unit. These are copies, since ad objects refill their records.
struct LastImpressions {
    // The first three fields decide whether the next impression is a repeat; the time only tells
    // how far apart the two were.
    struct Impression {
        std::string format;
        std::string source;
        double revenue = 0;
        DateTime time;
    };

    // Keyed by the ad unit's `Id`, not by the `UID` of a single load, so that impressions from
    // different loads can be compared.
    std::map<std::string, Impression> byUnit;
};

template <class TService>
void SendCustom(const std::string& eventName, const MiraboModule::Parameters& parameters = std::nullopt) {
    if (TService* service = Mirabo::Service<TService>()) service->SendCustom(eventName, parameters);
}

/// Null when there is no such service, or when sending `what` to it is switched off.
template <class TService>
TService* ServiceIf(bool isSwitchedOn, std::string_view what) {
    // A missing service gives null without a log line; only the switched-off case is logged.
    if (isSwitchedOn) return Mirabo::Service<TService>();
    Orvex::Log().InfoFormat("Sending {0} is disabled.", what);
    return nullptr;
}

ValueMap ParametersOf(const AdDTO& ad, const ValueMap& further) {
    ValueMap parameters{
        {"ad_platform", ad.MediationSource},
        {"ad_source", ad.Source},
        {"ad_unit_name", ad.Id},
        {"ad_format", ad.Format},
    };
    for (const auto& [key, value] : further) parameters.Set(key, value);
    return parameters;
}

// A repeat has the same ad unit, format, source and exactly the same revenue as the impression
// just before it. The first impression of a unit has nothing to be compared with.
void ValidateRevenueData(const AdDTO& ad, double revenue) {
    auto& byUnit = PerRun<LastImpressions>::Get().byUnit;
    const DateTime now = DateTime::UtcNow();
    if (const auto found = byUnit.find(ad.Id); found != byUnit.end()) {
        const LastImpressions::Impression& last = found->second;
        if (last.format == ad.Format && last.source == ad.Source && last.revenue == revenue) {
            // The reason joins the time since the last impression and the revenue with a bar
            // between them.
            OrvexUtility::SendAdErrorData(ad,
                                          {Format("{0}|{1}", now - last.time, revenue), AdOpError::RevenueDuplicate});
        }
    }
    // Stored after the comparison, since `last` refers to this same entry. It is replaced for
    // repeats too, so the time in a report runs from the impression directly before.
    byUnit[ad.Id] = {ad.Format, ad.Source, revenue, now};
}

void SendEcpmEventToAdjust(const AdRevenueDTO& revenue, const std::string& name) {
    auto* adjust = ServiceIf<Adjust>(Orvex::Config().SendEcpmEventsToAdjust, "ECPM events to Adjust");
    if (!adjust) return;
    adjust->SendECPMEvent(name, revenue.Revenue(), kCurrency);
    Orvex::Log().DebugFormat("Sent ECPM Event to Adjust: {0}; {1}", name, revenue.Revenue());
}

void SendEcpmEventToFirebase(const AdRevenueDTO& revenue, const std::string& name) {
    auto* firebase = ServiceIf<Firebase>(Orvex::Config().SendEcpmEventsToFirebase, "ECPM events to Firebase");
    if (!firebase) return;
    // The value is in dollars, while "ecpm" is text in whole cents. Truncating first keeps the
    // formatter from rounding up: 2599.7 is sent as "2599", not "2600".
    firebase->SendCustom(name, {{Firebase::ParameterCurrency, kCurrency},
                                {Firebase::ParameterValue, revenue.Revenue()},
                                {"ecpm", Format("{0:F0}", std::trunc(revenue.Ecpm()))},
                                {"ecpm_cumulative", revenue.Revenue()}});
    Orvex::Log().DebugFormat("Sent ECPM Event to Firebase: {0}; {1} USD; ecpm = {2}", name, revenue.Revenue(),
                             revenue.Ecpm());
}

// The list is taken by value so that sorting it leaves the caller's copy alone. Thresholds are in
// dollars per thousand impressions: an impression that paid 0.025 USD has an eCPM of 25.
void ProcessAndSendEcpmEvents(const AdRevenueDTO& revenue, std::vector<int> thresholds) {
    ILog& log = Orvex::Log();
    const OrvexConfig& config = Orvex::Config();
    const double ecpm = revenue.EcpmInDollar();
    log.DebugFormat("Revenue in dollars: {0}", revenue.Revenue());
    // An eCPM equal to the maximum is already too high. This stops only the eCPM events; the
    // caller goes on to send the impression's revenue.
    if (ecpm >= config.MaxEcpmThreshold) {
        log.WarnFormat("ecpmInDollar ({0}) is higher than maxEcpmThreshold ({1}). Not sending this event.", ecpm,
                       config.MaxEcpmThreshold);
        return;
    }
    // Highest first, so that the first threshold reached is the best one. With 10, 50 and 20 and
    // an eCPM of 25, 50 is skipped and 20 is sent; 10 follows only if CumulativeEcpmEvents is on.
    std::ranges::sort(thresholds, std::greater());
    for (const int threshold : thresholds) {
        log.DebugFormat("ecpmInDollar: {0} < ecpmEventThreshold: {1} = {2}", ecpm, threshold, ecpm < threshold);
        if (ecpm < threshold) {
            log.Debug("skipping this threshold...");
            continue;
        }
        const std::string name = MiraboUtility::GetECPMEventName(threshold);
        SendEcpmEventToAdjust(revenue, name);
        SendEcpmEventToFirebase(revenue, name);
        if (!config.CumulativeEcpmEvents) break;
    }
}

void SendRevenueDataToAdjust(const AdDTO& ad, double revenue) {
    auto* adjust = ServiceIf<Adjust>(Orvex::Config().SendAdRevenueEventsToAdjust, "ad revenue events to Adjust");
    if (!adjust) return;
    // Adjust is given the placement tag here, where the Firebase counterpart sends the format and
    // the network placement.
    adjust->SendAdRevenue(revenue, ad.Source, ad.Id, ad.Tag, ad.MediationSource, kCurrency);
    Orvex::Log().DebugFormat("Sent ad revenue event to Adjust: {0}; {1}; {2}; {3}; {4}", revenue, ad.Source, ad.Id,
                             ad.Tag, ad.MediationSource);
}

void SendRevenueDataToFirebase(const AdDTO& ad, double revenue) {
    auto* firebase =
        ServiceIf<Firebase>(Orvex::Config().SendAdRevenueEventsToFirebase, "ad revenue events to Firebase");
    if (!firebase) return;
    firebase->SendAdImpression(revenue, ad.Source, ad.Id, ad.Format, ad.MediationSource, kCurrency,
                               {{"ad_network_placement", ad.NetworkPlacement}});
    Orvex::Log().DebugFormat("Sent ad revenue event to Firebase: {0}; {1}; {2}; {3}; {4}", revenue, ad.Source, ad.Id,
                             ad.Format, ad.MediationSource);
}

// The value sent is the whole running total, not what the last impression paid or the threshold
// itself.
void SendCumulativeRevenueEvents(int cents, double total) {
    ILog& log = Orvex::Log();
    const OrvexConfig& config = Orvex::Config();
    const std::string name = MiraboUtility::GetCumulativeRevenueEventName(cents);
    log.DebugFormat("Sending the cumulative revenue events after passing threshold: {0} cents", cents);
    if (auto* firebase = ServiceIf<Firebase>(config.SendCumulativeRevenueEventsToFirebase,
                                             "Cumulative Revenue Events to Firebase")) {
        firebase->SendCustom(name, {{Firebase::ParameterCurrency, kCurrency}, {Firebase::ParameterValue, total}});
        log.DebugFormat("Sent Cumulative Revenue Event to Firebase: {0}; {1} USD;", name, total);
    }
    if (auto* adjust =
            ServiceIf<Adjust>(config.SendCumulativeRevenueEventsToAdjust, "Cumulative Revenue Events to Adjust")) {
        // Adjust gets two events for one crossing: one that carries the total as its amount, and
        // one under a separate count name without an amount.
        adjust->SendECPMEvent(name, total, kCurrency);
        adjust->SendCustom(MiraboUtility::GetCumulativeRevenueCountEventName(cents));
        log.DebugFormat("Sent Cumulative Revenue Event to Adjust: {0}; {1}", name, total);
    }
}

void ProcessAndSendCumulativeRevenueEvents(double revenue, const std::vector<int>& thresholds) {
    const double previous = Orvex::CumulativeRevenue();
    const double total = previous + revenue;
    // The new total is stored before any event goes out; the comparisons below use the local
    // `previous` and `total`.
    Orvex::SetCumulativeRevenue(total);
    Orvex::Log().DebugFormat("Cumulative Revenue in dollars is now: {0}", total);
    for (const int cents : thresholds) {
        // kCentsPerDollar is a double, so 50 cents becomes 0.5 and not 0.
        const double dollars = cents / kCentsPerDollar;
        // True only for the impression that takes the total over the line. Going from 0.08 to 0.13
        // USD crosses a threshold of 10 cents but not one of 50; the next impression starts at
        // 0.13 and does not cross 10 again. One large impression can cross several thresholds, and
        // each is sent.
        const bool isCrossed = previous < dollars && total >= dollars;
        Orvex::Log().DebugFormat(
            "newCumulativeRevenue: {0} >= thresholdInDollars: {1} > previousCumulativeRevenue: {2} = {3}", total,
            dollars, previous, isCrossed);
        if (isCrossed) SendCumulativeRevenueEvents(cents, total);
    }
}

void SendCustomRevenueDataToFirebase(const AdDTO& ad, double revenue, const std::vector<std::string>& eventNames) {
    const ValueMap parameters = ParametersOf(ad, {{Firebase::ParameterValue, revenue},
                                                  {Firebase::ParameterCurrency, kCurrency},
                                                  {"ad_tag", ad.Tag},
                                                  {"ad_network_placement", ad.NetworkPlacement}});
    // Every name gets the same parameters; an empty list sends nothing.
    for (const std::string& name : eventNames) SendCustom<Firebase>(name, parameters);
}

void ProcessAndSendImpressionCountEvents() {
    // The sum must already include the current impression, so the counters have to be raised
    // before revenue is processed.
    const int count = Orvex::InterstitialImpressionCount() + Orvex::RewardedImpressionCount();
    for (const int threshold : Orvex::Config().AdImpressionCountEventThresholds) {
        // Equality, not "at least", keeps later counts from sending again: with a threshold of 10,
        // 6 interstitials and 4 rewarded videos match, and a count of 11 does not.
        if (threshold != count) continue;
        const std::string name = MiraboUtility::GetAdImpressionCountEventName(count);
        SendCustom<Firebase>(name);
        SendCustom<Adjust>(name);
    }
}

}  // namespace

void OrvexUtility::ProcessAndSendRevenueData(const AdDTO& ad, const AdRevenueDTO& revenue,
                                             const RevenueEvents& events) {
    const double dollars = revenue.Revenue();
    ValidateRevenueData(ad, dollars);
    // This step takes the whole record because it needs both the eCPM and the revenue; the later
    // ones need only the dollars.
    ProcessAndSendEcpmEvents(revenue, events.ecpmThresholds);
    SendRevenueDataToAdjust(ad, dollars);
    SendRevenueDataToFirebase(ad, dollars);
    ProcessAndSendCumulativeRevenueEvents(dollars, events.cumulativeRevenueThresholds);
    SendCustomRevenueDataToFirebase(ad, dollars, events.customEvents);
    ProcessAndSendImpressionCountEvents();
}

void OrvexUtility::SendAdData(const AdDTO& ad) {
    // The two times differ in unit: the loading duration is in seconds, the waterfall latency in
    // milliseconds.
    SendCustom<Firebase>(engine::ToLower(ad.Format) + "_loaded",
                         ParametersOf(ad, {{"ad_tag", ad.Tag},
                                           {"ad_loading_duration", ad.LoadingDuration()},
                                           {"ad_waterfall_latency", ad.WaterfallLatency}}));
    Orvex::Log().Info("Sending ad data events to Firebase...");
}

void OrvexUtility::SendAdErrorData(const AdDTO& ad, const AdErrorDTO& error) {
    // Without a reason the key is still sent, with an empty value. The error type is the
    // enumerator's own name, so renaming one in AdOpError changes what analytics receives.
    SendCustom<Firebase>("ad_error_data",
                         ParametersOf(ad, {{"ad_tag", ad.Tag},
                                           {"ad_error_type", engine::EnumName(error.OpType)},
                                           {"ad_error_reason", error.Reason ? Value(*error.Reason) : Value()}}));
}

void OrvexUtility::SendAdAction(AdAction action, const AdDTO& ad) {
    // The event name is built from the enumerator, so renaming one in AdAction renames its event.
    SendCustom<Firebase>("ad_" + engine::ToLower(engine::EnumName(action)), ParametersOf(ad, {{"ad_tag", ad.Tag}}));
}

void OrvexUtility::CheckAndSendEcpmAdjustEvent(const AdRevenueDTO& revenue, int threshold,
                                               const std::string& eventName) {
    // An eCPM equal to the threshold is enough. The config switch for eCPM events to Adjust still
    // applies, as the called function checks it.
    if (revenue.EcpmInDollar() >= threshold) SendEcpmEventToAdjust(revenue, eventName);
}

void OrvexUtility::CheckAndSendEcpmFirebaseEvent(const AdRevenueDTO& revenue, int threshold,
                                                 const std::string& eventName) {
    // Works as the Adjust variant does, but under the Firebase switch.
    if (revenue.EcpmInDollar() >= threshold) SendEcpmEventToFirebase(revenue, eventName);
}

}  // namespace ZandrelGames::OrvexModule
