#pragma once

#include "sdk/foundation/framework/lifecycle/ModuleConfig.h"
#include "sdk/foundation/inventory/Item.h"

#include <string>
#include <vector>

namespace ZandrelGames::MiraboModule {
struct EventProblems;
}

namespace ZandrelGames::OrvexModule {

/// The analytics events that one format's revenue can set off.
struct RevenueEvents {
    /// In US dollars per thousand impressions.
    const std::vector<int>& ecpmThresholds;
    /// In US cents.
    const std::vector<int>& cumulativeRevenueThresholds;
    /// Sent to Firebase with every impression.
    const std::vector<std::string>& customEvents;
};

/// Which ads load by themselves, how far apart they show (the caps are in seconds), and what their revenue reports.
class OrvexConfig : public Nubrel::ModuleConfig {
public:
    /// Whoever owns it sees only rewarded videos.
    engine::Asset<HollinModule::Item> NoAdsItem;

    bool AutoLoadBannerAfterInit = true;
    bool AutoShowBannerAfterLoad = true;
    std::vector<int> BannerEcpmEventThresholds{100, 500, 1000};
    std::vector<int> BannerCumulativeRevenueEventThresholds{50, 100, 200};
    std::vector<std::string> CustomBannerRevenueEventsToFirebase;

    bool AutoLoadInterstitialAfterInit = true;
    /// `InterstitialShowCap` applies only together with this.
    bool AutoLoadInterstitialAfterClose = true;
    int FirstInterstitialShowCap = 0;
    /// How long a rewarded video holds off the next interstitial.
    int RewardedVideoInterstitialCap = 0;
    int InterstitialShowCap = 0;
    std::vector<int> InterstitialEcpmEventThresholds{100, 500, 1000};
    std::vector<int> InterstitialCumulativeRevenueEventThresholds{50, 100, 200};
    std::vector<std::string> CustomInterstitialRevenueEventsToFirebase{"ad_revenue_total"};

    bool AutoLoadRewardedVideoAfterInit = true;
    bool AutoLoadRewardedVideoAfterClose = true;
    std::vector<int> RewardedVideoEcpmEventThresholds{100, 500, 1000};
    std::vector<int> RewardedVideoCumulativeRevenueEventThresholds{50, 100, 200};
    std::vector<std::string> CustomRewardedVideoRevenueEventsToFirebase{"ad_revenue_total"};

    bool AutoLoadAppOpenAfterInit = false;
    /// `AppOpenShowCap` applies only together with this.
    bool AutoLoadAppOpenAfterClose = true;
    int FirstAppOpenShowCap = 0;
    int AppOpenShowCap = 0;
    std::vector<int> AppOpenEcpmEventThresholds{100, 500, 1000};
    std::vector<int> AppOpenCumulativeRevenueEventThresholds{50, 100, 200};
    std::vector<std::string> CustomAppOpenRevenueEventsToFirebase{"ad_revenue_total"};

    /// Only the debug panel shows it: the MREC is never loaded at the start.
    bool AutoLoadMrecAfterInit = true;
    std::vector<int> MrecEcpmEventThresholds{100, 500, 1000};
    std::vector<int> MrecCumulativeRevenueEventThresholds{50, 100, 200};
    std::vector<std::string> CustomMrecRevenueEventsToFirebase;

    bool FullscreenAdWrapperEnabled = true;
    int FullscreenAdWrapperIntersBeforeForcedRewarded = 2;

    /// An impression sends every eCPM threshold that it reaches, instead of the highest alone.
    bool CumulativeEcpmEvents = true;
    /// From this eCPM up, an impression sends none.
    int MaxEcpmThreshold = 2500;
    bool SendEcpmEventsToAdjust = true;
    bool SendAdRevenueEventsToAdjust = true;
    bool SendCumulativeRevenueEventsToAdjust = true;
    bool SendEcpmEventsToFirebase = true;
    bool SendAdRevenueEventsToFirebase = true;
    bool SendCumulativeRevenueEventsToFirebase = true;
    /// Of interstitials and rewarded videos together.
    std::vector<int> AdImpressionCountEventThresholds{30, 50};

    bool OpenMediationDebuggerOnTestDevices = false;
    /// Advertising ids.
    std::vector<std::string> TestDeviceIds;

    static void Describe(engine::Fields<OrvexConfig>& fields);

    bool InternetRequired() const override { return true; }

    RevenueEvents BannerEvents() const;
    RevenueEvents InterstitialEvents() const;
    RevenueEvents RewardedVideoEvents() const;
    RevenueEvents AppOpenEvents() const;
    RevenueEvents MrecEvents() const;

    // Checks for whoever edits the asset. A list needs a row in the analytics event table for each of its thresholds.
    static MiraboModule::EventProblems ValidateNoAds(const engine::Asset<HollinModule::Item>& item);
    static MiraboModule::EventProblems ValidateEcpmEvents(const std::vector<int>& thresholds);
    static MiraboModule::EventProblems ValidateCumulativeRevenueEvents(const std::vector<int>& thresholds);
    static MiraboModule::EventProblems ValidateAdImpressionCountEventThresholds(const std::vector<int>& thresholds);
};

}  // namespace ZandrelGames::OrvexModule
