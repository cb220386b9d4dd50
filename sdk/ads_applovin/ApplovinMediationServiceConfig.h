#pragma once

#include "engine/assets/Assets.h"
#include "platform/ports/max/Max.h"
#include "sdk/ads/contract/IMediationService.h"

#include <string>
#include <vector>

namespace ZandrelGames::OrvexModule::Services::Applovin {

/// The SDK's key, the ad units, and the pace of the stacks. A format's stack is in use when its extra features are on
/// and it has a fast ad unit. Times are in seconds; a time-out or full-screen switch interval of 0 or less is off.
/// The asset holds a second set of the platform's fields for iOS builds, tuned remotely like the first; this build
/// reads only the Android set.
class ApplovinMediationServiceConfig final : public engine::DataAsset,
                                             public IMediationServiceConfig,
                                             public AdConfigs::IAppOpenAdConfig,
                                             public AdConfigs::IMrecAdConfig {
public:
    bool UseExtraBannerFeatures = true;
    float FastBannerTimeout = 5;
    platform::MaxBannerPosition BannerPlacement = platform::MaxBannerPosition::BottomCenter;
    /// In screen pixels, from the placement's edge.
    int BannerVerticalOffset = 0;
    float BannerInitialPollDelay = 5;
    float BannerRevenuePollInterval = 10;
    float BannerForceSwitchInterval = 20;
    bool AdaptiveBanner = true;
    engine::Color BannerBackgroundColor = engine::kWhite;

    bool UseExtraInterstitialFeatures = true;
    float FirstInterstitialTimeout = 10;
    float InterstitialForceSwitchInterval = 60;

    bool UseExtraRewardedVideoFeatures = true;
    float FirstRewardedVideoTimeout = 10;
    float RewardedVideoForceSwitchInterval = 120;

    bool MuteAudio = true;
    bool VerboseLogging = false;
    /// Kept for the asset's sake: the service always gives MAX the attribution id as its user id.
    bool SetAdjustIdAsUserId = true;

    static void Describe(engine::Fields<ApplovinMediationServiceConfig>& fields);

    std::string ApplicationID() const override { return m_maxSdkKey; }
    std::string BannerID() const override { return m_bannerId; }
    std::string InterstitialID() const override { return m_interstitialId; }
    std::string RewardedVideoID() const override { return m_rewardedVideoId; }
    std::string AppOpenID() const override { return m_appOpenId; }
    std::string MrecID() const override { return m_mrecId; }
    bool IsChildApp() const override { return m_isForChildren; }
    std::string FastBannerId() const;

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
    std::string m_bannerId;
    std::string m_fastBannerId;
    std::string m_interstitialId;
    std::string m_fastInterstitialId;
    std::string m_rewardedVideoId;
    std::string m_fastRewardedVideoId;
    std::string m_appOpenId;
    std::string m_mrecId;
    bool m_isForChildren = false;

    bool m_iosUseExtraBannerFeatures = true;
    bool m_iosUseExtraInterstitialFeatures = true;
    bool m_iosUseExtraRewardedVideoFeatures = true;
    std::string m_iosBannerId;
    std::string m_iosFastBannerId;
    float m_iosFastBannerTimeout = 5;
    platform::MaxBannerPosition m_iosBannerPlacement = platform::MaxBannerPosition::BottomCenter;
    int m_iosBannerVerticalOffset = 0;
    std::string m_iosInterstitialId;
    std::string m_iosFastInterstitialId;
    float m_iosFirstInterstitialTimeout = 10;
    float m_iosInterstitialForceSwitchInterval = 60;
    std::string m_iosRewardedVideoId;
    std::string m_iosFastRewardedVideoId;
    float m_iosFirstRewardedVideoTimeout = 10;
    float m_iosRewardedVideoForceSwitchInterval = 120;
    std::string m_iosAppOpenId;
    std::string m_iosMrecId;
};

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
