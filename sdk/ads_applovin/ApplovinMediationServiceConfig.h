#pragma once

#include "engine/assets/Assets.h"
#include "platform/ports/max/Max.h"
#include "sdk/ads/contract/IMediationService.h"

#include <string>
#include <vector>

namespace ZandrelGames::OrvexModule::Services::Applovin {

/// The SDK's key, each platform's ad units and stacks, and the banner's pace and look. A format's stack is in use when
/// its extra features are on and it has a fast ad unit. Times are in seconds; a time-out or full-screen switch interval
/// of 0 or less is off.
class ApplovinMediationServiceConfig final : public engine::DataAsset,
                                             public IMediationServiceConfig,
                                             public AdConfigs::IAppOpenAdConfig,
                                             public AdConfigs::IMrecAdConfig {
public:
    /// What each platform has of its own.
    struct PlatformSettings {
        bool UseExtraBannerFeatures = true;
        bool UseExtraInterstitialFeatures = true;
        bool UseExtraRewardedVideoFeatures = true;

        std::string BannerAdUnitID;
        std::string FastBannerAdUnitId;
        float FastBannerTimeout = 5;
        platform::MaxBannerPosition BannerPlacement = platform::MaxBannerPosition::BottomCenter;
        /// In screen pixels, from the placement's edge.
        int BannerVerticalOffset = 0;

        std::string InterstitialAdUnitID;
        std::string FastInterstitialAdUnitId;
        float FirstInterstitialTimeout = 10;
        float InterstitialForceSwitchInterval = 60;

        std::string RewardedVideoAdUnitID;
        std::string FastRewardedVideoAdUnitId;
        float FirstRewardedVideoTimeout = 10;
        float RewardedVideoForceSwitchInterval = 120;

        std::string AppOpenAdUnitID;
        std::string MrecAdUnitID;
    };

    /// This build reads only the Android set. The iOS set stays in the asset for iOS builds and is tuned remotely like
    /// the first.
    PlatformSettings Android;
    PlatformSettings Ios;

    float BannerInitialPollDelay = 5;
    float BannerRevenuePollInterval = 10;
    float BannerForceSwitchInterval = 20;
    bool AdaptiveBanner = true;
    engine::Color BannerBackgroundColor = engine::kWhite;

    bool MuteAudio = true;
    bool VerboseLogging = false;
    /// Kept for the asset's sake: the service always gives MAX the attribution id as its user id.
    bool SetAdjustIdAsUserId = true;

    static void Describe(engine::Fields<ApplovinMediationServiceConfig>& fields);

    std::string ApplicationID() const override { return m_maxSdkKey; }
    bool IsChildApp() const override { return m_isForChildren; }

    // What the ad objects read; all of it comes from the Android set.
    std::string BannerID() const override { return Android.BannerAdUnitID; }
    std::string InterstitialID() const override { return Android.InterstitialAdUnitID; }
    std::string RewardedVideoID() const override { return Android.RewardedVideoAdUnitID; }
    std::string AppOpenID() const override { return Android.AppOpenAdUnitID; }
    std::string MrecID() const override { return Android.MrecAdUnitID; }
    std::string FastBannerId() const;

    bool UseExtraBannerFeatures() const { return Android.UseExtraBannerFeatures; }
    bool UseExtraInterstitialFeatures() const { return Android.UseExtraInterstitialFeatures; }
    bool UseExtraRewardedVideoFeatures() const { return Android.UseExtraRewardedVideoFeatures; }

    platform::MaxBannerPosition BannerPlacement() const { return Android.BannerPlacement; }
    int BannerVerticalOffset() const { return Android.BannerVerticalOffset; }
    float FastBannerTimeout() const { return Android.FastBannerTimeout; }
    float FirstInterstitialTimeout() const { return Android.FirstInterstitialTimeout; }
    float InterstitialForceSwitchInterval() const { return Android.InterstitialForceSwitchInterval; }
    float FirstRewardedVideoTimeout() const { return Android.FirstRewardedVideoTimeout; }
    float RewardedVideoForceSwitchInterval() const { return Android.RewardedVideoForceSwitchInterval; }

    bool FastBannerTimeoutEnabled() const { return FastBannerTimeout() > 0; }
    bool UseFirstInterstitialTimeout() const { return FirstInterstitialTimeout() > 0; }
    bool InterstitialForceSwitchEnabled() const { return InterstitialForceSwitchInterval() > 0; }
    bool UseFirstRewardedVideoTimeout() const { return FirstRewardedVideoTimeout() > 0; }
    bool RewardedVideoForceSwitchEnabled() const { return RewardedVideoForceSwitchInterval() > 0; }

    bool UseFastBanner() const;
    bool UseBannerRevenueOptimization() const { return UseFastBanner(); }
    bool UseInterstitialRevenueOptimization() const;
    bool UseRewardedVideoRevenueOptimization() const;

    // The fast unit, when it is in use, and then the main one. Only the banner's list drops a repeated id.
    std::vector<std::string> BannerAdUnitIds() const;
    std::vector<std::string> InterstitialAdUnitIds() const;
    std::vector<std::string> RewardedVideoAdUnitIds() const;

private:
    std::string m_maxSdkKey;
    bool m_isForChildren = false;
};

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
