/*
 * Ties the ads configuration to its serialised names and remote keys, groups the revenue lists by
 * ad format, and checks the lists for whoever edits the asset. `Describe` binds each name to a
 * member, so the strings and the members have to be kept in step by hand. The `...Events` methods
 * hand out views into this object's own lists and copy nothing. The list checks share one helper,
 * which turns each threshold into an event name and looks it up in the analytics configuration, so
 * their answer depends on that configuration as well as on the list.
 */
#include "sdk/ads/OrvexConfig.h"

#include "engine/core/Strings.h"
#include "sdk/analytics/Mirabo.h"
#include "sdk/analytics/MiraboUtility.h"

namespace ZandrelGames::OrvexModule {

using MiraboModule::EventProblems;
using MiraboModule::MiraboUtility;

namespace {

// `nameOf` decides which family of events the thresholds stand for, and `kind` only fills the
// warning text. The result is a warning for an empty list, an error if at least one name is absent
// from the event table, and a default `EventProblems` otherwise. A threshold that is listed twice
// and has no event is also reported twice.
EventProblems ValidateEventList(const std::vector<int>& thresholds, std::string (*nameOf)(int), std::string_view kind) {
    // An empty list is a legitimate way to send no such events, so it is a warning and not an
    // error. Without this early return it would pass as fully valid, since the loop would find
    // nothing missing.
    if (thresholds.empty()) {
        return {Format("The list is empty. Thus, {0} events will not be sent for this ad type.", kind),
                EventProblems::Kind::Warning};
    }
    // All the missing names are gathered before returning, so one check shows everything that has
    // to be added. With thresholds 100, 500 and 1000 and an event only for 500, the message lists
    // the names made from 100 and 1000, one on each line.
    std::vector<std::string> missing;
    for (const int threshold : thresholds) {
        std::string name = nameOf(threshold);
        if (!MiraboModule::Mirabo::Config().events.contains(name)) missing.push_back(std::move(name));
    }
    if (missing.empty()) return {};
    return {"These events are missing in Mirabo.Events:\n" + engine::Join(missing, "\n"), EventProblems::Kind::Error};
}

}  // namespace

// The first string is the field's name in the description, and `Remote` adds a separate key for
// the remote value. Neither follows when a member is renamed, and the compiler does not notice a
// misspelt one. Most remote keys are the field name with a small first letter; `Enabled` and
// `TestDeviceIds` are the exceptions.
void OrvexConfig::Describe(engine::Fields<OrvexConfig>& fields) {
    fields.Extends<ModuleConfig>();
    // `Enabled` is inherited from the base configuration. It is added here to give it a remote key
    // of this module's own.
    fields.Add("Enabled", &OrvexConfig::Enabled).Remote("adsEnabled");
    fields.Add("_noAdsItem", &OrvexConfig::NoAdsItem);

    fields.Add("AutoLoadBannerAfterInit", &OrvexConfig::AutoLoadBannerAfterInit).Remote("autoLoadBannerAfterInit");
    fields.Add("AutoShowBannerAfterLoad", &OrvexConfig::AutoShowBannerAfterLoad).Remote("autoShowBannerAfterLoad");
    // The threshold and custom event lists carry no remote key, here and for the other formats.
    // Their events have to exist in the analytics table, which the checks below compare with the
    // list in the asset.
    fields.Add("BannerEcpmEventThresholds", &OrvexConfig::BannerEcpmEventThresholds);
    fields.Add("BannerCumulativeRevenueEventThresholds", &OrvexConfig::BannerCumulativeRevenueEventThresholds);
    fields.Add("CustomBannerRevenueEventsToFirebase", &OrvexConfig::CustomBannerRevenueEventsToFirebase);

    fields.Add("AutoLoadInterstitialAfterInit", &OrvexConfig::AutoLoadInterstitialAfterInit)
        .Remote("autoLoadInterstitialAfterInit");
    fields.Add("AutoLoadInterstitialAfterClose", &OrvexConfig::AutoLoadInterstitialAfterClose)
        .Remote("autoLoadInterstitialAfterClose");
    fields.Add("FirstInterstitialShowCap", &OrvexConfig::FirstInterstitialShowCap).Remote("firstInterstitialShowCap");
    fields.Add("RewardedVideoInterstitialCap", &OrvexConfig::RewardedVideoInterstitialCap)
        .Remote("rewardedVideoInterstitialCap");
    fields.Add("InterstitialShowCap", &OrvexConfig::InterstitialShowCap).Remote("interstitialShowCap");
    fields.Add("InterstitialEcpmEventThresholds", &OrvexConfig::InterstitialEcpmEventThresholds);
    fields.Add("InterstitialCumulativeRevenueEventThresholds",
               &OrvexConfig::InterstitialCumulativeRevenueEventThresholds);
    fields.Add("CustomInterstitialRevenueEventsToFirebase", &OrvexConfig::CustomInterstitialRevenueEventsToFirebase);

    fields.Add("AutoLoadRewardedVideoAfterInit", &OrvexConfig::AutoLoadRewardedVideoAfterInit)
        .Remote("autoLoadRewardedVideoAfterInit");
    fields.Add("AutoLoadRewardedVideoAfterClose", &OrvexConfig::AutoLoadRewardedVideoAfterClose)
        .Remote("autoLoadRewardedVideoAfterClose");
    fields.Add("RewardedVideoEcpmEventThresholds", &OrvexConfig::RewardedVideoEcpmEventThresholds);
    fields.Add("RewardedVideoCumulativeRevenueEventThresholds",
               &OrvexConfig::RewardedVideoCumulativeRevenueEventThresholds);
    fields.Add("CustomRewardedVideoRevenueEventsToFirebase", &OrvexConfig::CustomRewardedVideoRevenueEventsToFirebase);

    fields.Add("AutoLoadAppOpenAfterInit", &OrvexConfig::AutoLoadAppOpenAfterInit).Remote("autoLoadAppOpenAfterInit");
    fields.Add("AutoLoadAppOpenAfterClose", &OrvexConfig::AutoLoadAppOpenAfterClose)
        .Remote("autoLoadAppOpenAfterClose");
    fields.Add("FirstAppOpenShowCap", &OrvexConfig::FirstAppOpenShowCap).Remote("firstAppOpenShowCap");
    fields.Add("AppOpenShowCap", &OrvexConfig::AppOpenShowCap).Remote("appOpenShowCap");
    fields.Add("AppOpenEcpmEventThresholds", &OrvexConfig::AppOpenEcpmEventThresholds);
    fields.Add("AppOpenCumulativeRevenueEventThresholds", &OrvexConfig::AppOpenCumulativeRevenueEventThresholds);
    fields.Add("CustomAppOpenRevenueEventsToFirebase", &OrvexConfig::CustomAppOpenRevenueEventsToFirebase);

    fields.Add("AutoLoadMrecAfterInit", &OrvexConfig::AutoLoadMrecAfterInit).Remote("autoLoadMrecAfterInit");
    fields.Add("MrecEcpmEventThresholds", &OrvexConfig::MrecEcpmEventThresholds);
    fields.Add("MrecCumulativeRevenueEventThresholds", &OrvexConfig::MrecCumulativeRevenueEventThresholds);
    fields.Add("CustomMrecRevenueEventsToFirebase", &OrvexConfig::CustomMrecRevenueEventsToFirebase);

    fields.Add("FullscreenAdWrapperEnabled", &OrvexConfig::FullscreenAdWrapperEnabled)
        .Remote("fullscreenAdWrapperEnabled");
    fields
        .Add("FullscreenAdWrapperIntersBeforeForcedRewarded",
             &OrvexConfig::FullscreenAdWrapperIntersBeforeForcedRewarded)
        .Remote("fullscreenAdWrapperIntersBeforeForcedRewarded");

    // These two have no remote key, unlike the six switches after them that choose what goes to
    // Adjust and Firebase.
    fields.Add("CumulativeEcpmEvents", &OrvexConfig::CumulativeEcpmEvents);
    fields.Add("MaxEcpmThreshold", &OrvexConfig::MaxEcpmThreshold);
    fields.Add("SendEcpmEventsToAdjust", &OrvexConfig::SendEcpmEventsToAdjust).Remote("sendEcpmEventsToAdjust");
    fields.Add("SendAdRevenueEventsToAdjust", &OrvexConfig::SendAdRevenueEventsToAdjust)
        .Remote("sendAdRevenueEventsToAdjust");
    fields.Add("SendCumulativeRevenueEventsToAdjust", &OrvexConfig::SendCumulativeRevenueEventsToAdjust)
        .Remote("sendCumulativeRevenueEventsToAdjust");
    fields.Add("SendEcpmEventsToFirebase", &OrvexConfig::SendEcpmEventsToFirebase).Remote("sendEcpmEventsToFirebase");
    fields.Add("SendAdRevenueEventsToFirebase", &OrvexConfig::SendAdRevenueEventsToFirebase)
        .Remote("sendAdRevenueEventsToFirebase");
    fields.Add("SendCumulativeRevenueEventsToFirebase", &OrvexConfig::SendCumulativeRevenueEventsToFirebase)
        .Remote("sendCumulativeRevenueEventsToFirebase");
    fields.Add("AdImpressionCountEventThresholds", &OrvexConfig::AdImpressionCountEventThresholds);

    fields.Add("OpenMediationDebuggerOnTestDevices", &OrvexConfig::OpenMediationDebuggerOnTestDevices)
        .Remote("openMediationDebuggerOnTestDevices");
    fields.Add("TestDeviceIds", &OrvexConfig::TestDeviceIds).Remote("adsTestDevices");
}

// The result holds references to this object's vectors, so it must not outlive the configuration,
// and a later change to a list shows through it. The order of the initialisers matters: the first
// two lists have the same type, so swapping them would compile and make dollar thresholds count as
// cents. The same holds for the four methods below.
RevenueEvents OrvexConfig::BannerEvents() const {
    return {BannerEcpmEventThresholds, BannerCumulativeRevenueEventThresholds, CustomBannerRevenueEventsToFirebase};
}

RevenueEvents OrvexConfig::InterstitialEvents() const {
    return {InterstitialEcpmEventThresholds, InterstitialCumulativeRevenueEventThresholds,
            CustomInterstitialRevenueEventsToFirebase};
}

RevenueEvents OrvexConfig::RewardedVideoEvents() const {
    return {RewardedVideoEcpmEventThresholds, RewardedVideoCumulativeRevenueEventThresholds,
            CustomRewardedVideoRevenueEventsToFirebase};
}

RevenueEvents OrvexConfig::AppOpenEvents() const {
    return {AppOpenEcpmEventThresholds, AppOpenCumulativeRevenueEventThresholds, CustomAppOpenRevenueEventsToFirebase};
}

RevenueEvents OrvexConfig::MrecEvents() const {
    return {MrecEcpmEventThresholds, MrecCumulativeRevenueEventThresholds, CustomMrecRevenueEventsToFirebase};
}

EventProblems OrvexConfig::ValidateNoAds(const Asset<HollinModule::Item>& item) {
    return item ? EventProblems{} : EventProblems{"NoAds Item is null.", EventProblems::Kind::Error};
}

EventProblems OrvexConfig::ValidateEcpmEvents(const std::vector<int>& thresholds) {
    return ValidateEventList(thresholds, &MiraboUtility::GetECPMEventName, "eCPM");
}

// Each threshold needs two events, one for the revenue sum and one for the count, so the list is
// checked twice. Thresholds 50, 100 and 200 require six names in the table.
EventProblems OrvexConfig::ValidateCumulativeRevenueEvents(const std::vector<int>& thresholds) {
    const EventProblems sums =
        ValidateEventList(thresholds, &MiraboUtility::GetCumulativeRevenueEventName, "Cumulative Revenue");
    const EventProblems counts =
        ValidateEventList(thresholds, &MiraboUtility::GetCumulativeRevenueCountEventName, "Cumulative Revenue Count");
    // The merged result takes the worse of the two kinds: an error in the counts wins over clean
    // sums. `std::max` compares the enumerators by value, so this relies on them rising from
    // `None` through `Warning` to `Error`.
    const EventProblems::Kind kind = std::max(sums.kind, counts.kind);
    // Without this return, two clean checks would still yield a text, made of the blank lines that
    // separate the halves.
    if (kind == EventProblems::Kind::None) return {};
    return {sums.text + "\n\n" + counts.text, kind};
}

// This list belongs to no single format, which is why it has its own check and is not part of
// `RevenueEvents`.
EventProblems OrvexConfig::ValidateAdImpressionCountEventThresholds(const std::vector<int>& thresholds) {
    return ValidateEventList(thresholds, &MiraboUtility::GetAdImpressionCountEventName, "Ad Impression Count");
}

}  // namespace ZandrelGames::OrvexModule
