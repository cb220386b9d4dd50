#include "sdk/ads_applovin/ApplovinMediationServiceConfig.h"

#include "engine/core/Strings.h"

namespace ZandrelGames::OrvexModule::Services::Applovin {

using Config = ApplovinMediationServiceConfig;
using engine::Trim;

namespace {
std::vector<std::string> StackOf(bool usesFastUnit, std::string_view fastId, std::string_view mainId) {
    if (!usesFastUnit) return {std::string(mainId)};
    return {std::string(Trim(fastId)), std::string(mainId)};
}
}  // namespace

void Config::Describe(engine::Fields<Config>& fields) {
    fields.Add("_maxSdkKey", &Config::m_maxSdkKey);
    fields.Add("_enableAndroidExtraBannerFeatures", &Config::UseExtraBannerFeatures)
        .Remote("enableAndroidExtraBannerFeatures");
    fields.Add("_enableAndroidExtraInterstitialFeatures", &Config::UseExtraInterstitialFeatures)
        .Remote("enableAndroidExtraInterstitialFeatures");
    fields.Add("_enableAndroidExtraRewardedVideoFeatures", &Config::UseExtraRewardedVideoFeatures)
        .Remote("enableAndroidExtraRewardedVideoFeatures");
    fields.Add("_enableIosExtraBannerFeatures", &Config::m_iosUseExtraBannerFeatures)
        .Remote("enableIosExtraBannerFeatures");
    fields.Add("_enableIosExtraInterstitialFeatures", &Config::m_iosUseExtraInterstitialFeatures)
        .Remote("enableIosExtraInterstitialFeatures");
    fields.Add("_enableIosExtraRewardedVideoFeatures", &Config::m_iosUseExtraRewardedVideoFeatures)
        .Remote("enableIosExtraRewardedVideoFeatures");

    fields.Add("_androidBannerAdUnitID", &Config::m_bannerId);
    fields.Add("androidFastBannerAdUnitId", &Config::m_fastBannerId);
    fields.Add("androidFastBannerTimeout", &Config::FastBannerTimeout).Remote("androidFastBannerTimeout");
    fields.Add("androidBannerPlacement", &Config::BannerPlacement).Remote("androidBannerPlacement");
    fields.Add("androidBannerVerticalOffset", &Config::BannerVerticalOffset).Remote("androidBannerVerticalOffset");
    fields.Add("_androidInterstitialAdUnitID", &Config::m_interstitialId);
    fields.Add("_androidFastInterstitialAdUnitId", &Config::m_fastInterstitialId);
    fields.Add("_androidFirstInterstitialTimeout", &Config::FirstInterstitialTimeout)
        .Remote("androidFirstInterstitialTimeout");
    fields.Add("_androidInterstitialForceSwitchInterval", &Config::InterstitialForceSwitchInterval)
        .Remote("androidInterstitialForceSwitchInterval");
    fields.Add("_androidRewardedVideoAdUnitID", &Config::m_rewardedVideoId);
    fields.Add("_androidFastRewardedVideoAdUnitId", &Config::m_fastRewardedVideoId);
    fields.Add("_androidFirstRewardedVideoTimeout", &Config::FirstRewardedVideoTimeout)
        .Remote("androidFirstRewardedVideoTimeout");
    fields.Add("_androidRewardedVideoForceSwitchInterval", &Config::RewardedVideoForceSwitchInterval)
        .Remote("androidRewardedVideoForceSwitchInterval");
    fields.Add("_androidAppOpenAdUnitID", &Config::m_appOpenId);
    fields.Add("_androidMrecAdUnitID", &Config::m_mrecId);

    fields.Add("_iosBannerAdUnitID", &Config::m_iosBannerId);
    fields.Add("iosFastBannerAdUnitId", &Config::m_iosFastBannerId);
    fields.Add("iosFastBannerTimeout", &Config::m_iosFastBannerTimeout).Remote("iosFastBannerTimeout");
    fields.Add("iosBannerPlacement", &Config::m_iosBannerPlacement).Remote("iosBannerPlacement");
    fields.Add("iosBannerVerticalOffset", &Config::m_iosBannerVerticalOffset).Remote("iosBannerVerticalOffset");
    fields.Add("_iosInterstitialAdUnitID", &Config::m_iosInterstitialId);
    fields.Add("_iosFastInterstitialAdUnitId", &Config::m_iosFastInterstitialId);
    fields.Add("_iosFirstInterstitialTimeout", &Config::m_iosFirstInterstitialTimeout)
        .Remote("iosFirstInterstitialTimeout");
    fields.Add("_iosInterstitialForceSwitchInterval", &Config::m_iosInterstitialForceSwitchInterval)
        .Remote("iosInterstitialForceSwitchInterval");
    fields.Add("_iosRewardedVideoAdUnitID", &Config::m_iosRewardedVideoId);
    fields.Add("_iosFastRewardedVideoAdUnitId", &Config::m_iosFastRewardedVideoId);
    fields.Add("_iosFirstRewardedVideoTimeout", &Config::m_iosFirstRewardedVideoTimeout)
        .Remote("iosFirstRewardedVideoTimeout");
    fields.Add("_iosRewardedVideoForceSwitchInterval", &Config::m_iosRewardedVideoForceSwitchInterval)
        .Remote("iosRewardedVideoForceSwitchInterval");
    fields.Add("_iosAppOpenAdUnitID", &Config::m_iosAppOpenId);
    fields.Add("_iosMrecAdUnitID", &Config::m_iosMrecId);

    fields.Add("bannerInitialPollDelay", &Config::BannerInitialPollDelay).Remote("bannerInitialPollDelay");
    fields.Add("bannerRevenuePollInterval", &Config::BannerRevenuePollInterval).Remote("bannerRevenuePollInterval");
    fields.Add("bannerForceSwitchInterval", &Config::BannerForceSwitchInterval).Remote("bannerForceSwitchInterval");
    fields.Add("_isForChildren", &Config::m_isForChildren);
    fields.Add("MuteAudio", &Config::MuteAudio);
    fields.Add("VerboseLogging", &Config::VerboseLogging);
    fields.Add("AdaptiveBanner", &Config::AdaptiveBanner).Remote("adaptiveBannerEnabled");
    fields.Add("BannerBackgroundColor", &Config::BannerBackgroundColor);
    fields.Add("SetAdjustIdAsUserId", &Config::SetAdjustIdAsUserId);
}

std::string Config::FastBannerId() const {
    return std::string(Trim(m_fastBannerId));
}

bool Config::UseFastBanner() const {
    return UseExtraBannerFeatures && !Trim(m_fastBannerId).empty();
}

bool Config::UseInterstitialRevenueOptimization() const {
    return UseExtraInterstitialFeatures && !Trim(m_fastInterstitialId).empty();
}

bool Config::UseRewardedVideoRevenueOptimization() const {
    return UseExtraRewardedVideoFeatures && !Trim(m_fastRewardedVideoId).empty();
}

std::vector<std::string> Config::BannerAdUnitIds() const {
    return StackOf(UseFastBanner() && Trim(m_fastBannerId) != Trim(m_bannerId), m_fastBannerId, Trim(m_bannerId));
}

std::vector<std::string> Config::InterstitialAdUnitIds() const {
    return StackOf(UseInterstitialRevenueOptimization(), m_fastInterstitialId, m_interstitialId);
}

std::vector<std::string> Config::RewardedVideoAdUnitIds() const {
    return StackOf(UseRewardedVideoRevenueOptimization(), m_fastRewardedVideoId, m_rewardedVideoId);
}

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
