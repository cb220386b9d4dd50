/*
 * Lists the settings of the dummy service for the engine, each as a name paired with a pointer to
 * its member. A new setting needs a line here as well as its member in the class.
 */
#include "sdk/ads/dummy/DummyMediationServiceConfig.h"

namespace ZandrelGames::OrvexModule::Services::Dummy {

using Config = DummyMediationServiceConfig;

void Config::Describe(engine::Fields<Config>& fields) {
    // The names down to IsChildApp match the accessor methods, not the members: ApplicationID
    // stands for applicationId. Renaming a member therefore leaves the name as it is.
    fields.Add("ApplicationID", &Config::applicationId);
    fields.Add("BannerID", &Config::bannerId);
    fields.Add("InterstitialID", &Config::interstitialId);
    fields.Add("RewardedVideoID", &Config::rewardedVideoId);
    fields.Add("AppOpenID", &Config::appOpenId);
    fields.Add("MrecID", &Config::mrecId);
    fields.Add("IsChildApp", &Config::isChildApp);
    // From here on the name and the member are spelled alike, but the string is separate, so
    // renaming a member does not change it.
    fields.Add("InitializeSuccessfully", &Config::InitializeSuccessfully);
    fields.Add("LoadBannerSuccessfully", &Config::LoadBannerSuccessfully);
    fields.Add("LoadInterstitialSuccessfully", &Config::LoadInterstitialSuccessfully);
    fields.Add("LoadRewardedVideoSuccessfully", &Config::LoadRewardedVideoSuccessfully);
    fields.Add("LoadAppOpenSuccessfully", &Config::LoadAppOpenSuccessfully);
    fields.Add("LoadMrecSuccessfully", &Config::LoadMrecSuccessfully);
    fields.Add("ShowBannerSuccessfully", &Config::ShowBannerSuccessfully);
    fields.Add("ShowInterstitialSuccessfully", &Config::ShowInterstitialSuccessfully);
    fields.Add("ShowRewardedVideoSuccessfully", &Config::ShowRewardedVideoSuccessfully);
    fields.Add("ShowAppOpenSuccessfully", &Config::ShowAppOpenSuccessfully);
    fields.Add("ShowMrecSuccessfully", &Config::ShowMrecSuccessfully);
    fields.Add("GiveRewardAfterRewardedVideo", &Config::GiveRewardAfterRewardedVideo);
    fields.Add("LoadBannerDelay", &Config::LoadBannerDelay);
    fields.Add("LoadInterstitialDelay", &Config::LoadInterstitialDelay);
    fields.Add("LoadRewardedVideoDelay", &Config::LoadRewardedVideoDelay);
    fields.Add("LoadAppOpenDelay", &Config::LoadAppOpenDelay);
    fields.Add("LoadMrecDelay", &Config::LoadMrecDelay);
}

}  // namespace ZandrelGames::OrvexModule::Services::Dummy
