/*
 * Ties the configuration's fields to their keys in the asset and in remote tuning, and works out
 * from them which ad units each format uses. Describe runs the same key patterns for Android and
 * for iOS, so the two sets keep matching names. The fast-unit tests and id lists read only the
 * Android set, and read it afresh at each call, so a value changed later shows in the next answer.
 */
#include "sdk/ads_applovin/ApplovinMediationServiceConfig.h"

#include "engine/core/Strings.h"

namespace ZandrelGames::OrvexModule::Services::Applovin {

using Config = ApplovinMediationServiceConfig;
using engine::Trim;

namespace {

using Platform = Config::PlatformSettings;

// The order matters: MultiFullScreenAd selects and loads the front unit first. Only the fast id is
// trimmed here, and the main one is passed on as it comes. So (true, " f1 ", "m1") gives {"f1",
// "m1"}, and the same ids with false give {"m1"}.
std::vector<std::string> StackOf(bool usesFastUnit, std::string_view fastId, std::string_view mainId) {
    if (!usesFastUnit) return {std::string(mainId)};
    return {std::string(Trim(fastId)), std::string(mainId)};
}

/// Lists the fields of the platform set held in `set` under keys that name the platform: in a key, `{platform}` stands
/// for its name ("android", "ios") and `{Platform}` for its title ("Android", "Ios"). A field tuned remotely has its
/// key, without the leading underscore, for its remote key.
template <Platform Config::*set>
class PlatformFields {
public:
    // Keeps a reference and two views, so the field list and both names must outlive it. Describe
    // passes literals and uses the object only within its own call.
    PlatformFields(engine::Fields<Config>& fields, std::string_view name, std::string_view title)
        : m_fields(fields), m_name(name), m_title(title) {}

    void DescribeSwitches() const {
        AddRemote("_enable{Platform}ExtraBannerFeatures", &Platform::UseExtraBannerFeatures);
        AddRemote("_enable{Platform}ExtraInterstitialFeatures", &Platform::UseExtraInterstitialFeatures);
        AddRemote("_enable{Platform}ExtraRewardedVideoFeatures", &Platform::UseExtraRewardedVideoFeatures);
    }

    // Unit ids get no remote key; time-outs, switch intervals and the banner's position do. The
    // patterns vary in their leading underscore and in `Id` or `ID`, and a changed spelling is a
    // different key, so keep each as it is.
    void DescribeUnits() const {
        Add("_{platform}BannerAdUnitID", &Platform::BannerAdUnitID);
        Add("{platform}FastBannerAdUnitId", &Platform::FastBannerAdUnitId);
        AddRemote("{platform}FastBannerTimeout", &Platform::FastBannerTimeout);
        AddRemote("{platform}BannerPlacement", &Platform::BannerPlacement);
        AddRemote("{platform}BannerVerticalOffset", &Platform::BannerVerticalOffset);
        Add("_{platform}InterstitialAdUnitID", &Platform::InterstitialAdUnitID);
        Add("_{platform}FastInterstitialAdUnitId", &Platform::FastInterstitialAdUnitId);
        AddRemote("_{platform}FirstInterstitialTimeout", &Platform::FirstInterstitialTimeout);
        AddRemote("_{platform}InterstitialForceSwitchInterval", &Platform::InterstitialForceSwitchInterval);
        Add("_{platform}RewardedVideoAdUnitID", &Platform::RewardedVideoAdUnitID);
        Add("_{platform}FastRewardedVideoAdUnitId", &Platform::FastRewardedVideoAdUnitId);
        AddRemote("_{platform}FirstRewardedVideoTimeout", &Platform::FirstRewardedVideoTimeout);
        AddRemote("_{platform}RewardedVideoForceSwitchInterval", &Platform::RewardedVideoForceSwitchInterval);
        Add("_{platform}AppOpenAdUnitID", &Platform::AppOpenAdUnitID);
        Add("_{platform}MrecAdUnitID", &Platform::MrecAdUnitID);
    }

private:
    template <class Member>
    void Add(std::string_view key, Member Platform::*member) const {
        m_fields.Add<set>(KeyOf(key), member);
    }

    template <class Member>
    void AddRemote(std::string_view key, Member Platform::*member) const {
        // For Android, "_enable{Platform}ExtraBannerFeatures" becomes the key
        // "_enableAndroidExtraBannerFeatures" with the remote key
        // "enableAndroidExtraBannerFeatures". "{platform}BannerPlacement" has no underscore to
        // lose, so both its keys are "androidBannerPlacement".
        const std::string name = KeyOf(key);
        m_fields.Add<set>(name, member).Remote(std::string_view(name).substr(name.starts_with('_') ? 1 : 0));
    }

    std::string KeyOf(std::string_view pattern) const {
        return engine::ReplaceAll(engine::ReplaceAll(pattern, "{platform}", m_name), "{Platform}", m_title);
    }

    engine::Fields<Config>& m_fields;
    std::string_view m_name;
    std::string_view m_title;
};

}  // namespace

void Config::Describe(engine::Fields<Config>& fields) {
    const PlatformFields<&Config::Android> android(fields, "android", "Android");
    const PlatformFields<&Config::Ios> ios(fields, "ios", "Ios");
    fields.Add("_maxSdkKey", &Config::m_maxSdkKey);
    // The asset keeps the platforms' switches together, ahead of their units.
    android.DescribeSwitches();
    ios.DescribeSwitches();
    android.DescribeUnits();
    ios.DescribeUnits();
    fields.Add("bannerInitialPollDelay", &Config::BannerInitialPollDelay).Remote("bannerInitialPollDelay");
    fields.Add("bannerRevenuePollInterval", &Config::BannerRevenuePollInterval).Remote("bannerRevenuePollInterval");
    fields.Add("bannerForceSwitchInterval", &Config::BannerForceSwitchInterval).Remote("bannerForceSwitchInterval");
    fields.Add("_isForChildren", &Config::m_isForChildren);
    fields.Add("MuteAudio", &Config::MuteAudio);
    fields.Add("VerboseLogging", &Config::VerboseLogging);
    // The one field here whose remote key differs from its own by more than a leading underscore.
    fields.Add("AdaptiveBanner", &Config::AdaptiveBanner).Remote("adaptiveBannerEnabled");
    fields.Add("BannerBackgroundColor", &Config::BannerBackgroundColor);
    fields.Add("SetAdjustIdAsUserId", &Config::SetAdjustIdAsUserId);
}

std::string Config::FastBannerId() const {
    return std::string(Trim(Android.FastBannerAdUnitId));
}

// Trimming makes a blank id count as no fast unit, so the stack stays off even with the extra
// features on.
bool Config::UseFastBanner() const {
    return Android.UseExtraBannerFeatures && !Trim(Android.FastBannerAdUnitId).empty();
}

bool Config::UseInterstitialRevenueOptimization() const {
    return Android.UseExtraInterstitialFeatures && !Trim(Android.FastInterstitialAdUnitId).empty();
}

bool Config::UseRewardedVideoRevenueOptimization() const {
    return Android.UseExtraRewardedVideoFeatures && !Trim(Android.FastRewardedVideoAdUnitId).empty();
}

std::vector<std::string> Config::BannerAdUnitIds() const {
    const std::string_view mainId = Trim(Android.BannerAdUnitID);
    // Both ids are trimmed before they are compared, so " b1" and "b1" count as equal and the list
    // is just {"b1"}: the rotation does not get one unit twice.
    return StackOf(UseFastBanner() && FastBannerId() != mainId, Android.FastBannerAdUnitId, mainId);
}

std::vector<std::string> Config::InterstitialAdUnitIds() const {
    return StackOf(UseInterstitialRevenueOptimization(), Android.FastInterstitialAdUnitId,
                   Android.InterstitialAdUnitID);
}

std::vector<std::string> Config::RewardedVideoAdUnitIds() const {
    return StackOf(UseRewardedVideoRevenueOptimization(), Android.FastRewardedVideoAdUnitId,
                   Android.RewardedVideoAdUnitID);
}

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
