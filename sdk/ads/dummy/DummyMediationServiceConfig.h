/*
 * Holds the switches and delays that decide how the dummy service and its ads answer. The ads
 * reach them through member pointers kept in their DummyFormat and read them anew at each load or
 * show, so a changed value counts from the next use. With the defaults, everything succeeds.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "sdk/ads/contract/IMediationService.h"

#include <string>

namespace ZandrelGames::OrvexModule::Services::Dummy {

/// How the dummy ads behave. The ids are only offered to the module: no dummy ad reads them. Delays are in seconds.
class DummyMediationServiceConfig final : public engine::DataAsset,
                                          public IMediationServiceConfig,
                                          public AdConfigs::IAppOpenAdConfig,
                                          public AdConfigs::IMrecAdConfig {
public:
    std::string applicationId;
    std::string bannerId;
    std::string interstitialId;
    std::string rewardedVideoId;
    std::string appOpenId;
    std::string mrecId;
    bool isChildApp = false;

    // When false, the service reports FailedToInitialize, though its ads have been initialized all
    // the same.
    bool InitializeSuccessfully = true;

    bool LoadBannerSuccessfully = true;
    bool LoadInterstitialSuccessfully = true;
    bool LoadRewardedVideoSuccessfully = true;
    bool LoadAppOpenSuccessfully = true;
    bool LoadMrecSuccessfully = true;

    // When false, a full-screen ad raises FailedToShow, while a banner or medium rectangle only
    // logs an error.
    bool ShowBannerSuccessfully = true;
    bool ShowInterstitialSuccessfully = true;
    bool ShowRewardedVideoSuccessfully = true;
    bool ShowAppOpenSuccessfully = true;
    bool ShowMrecSuccessfully = true;

    /// What a shown rewarded video reports when it closes.
    bool GiveRewardAfterRewardedVideo = true;

    // Counted in real time from the call to Load. A load that fails by its flag waits just as
    // long; one made offline does not wait.
    int LoadBannerDelay = 3;
    int LoadInterstitialDelay = 3;
    int LoadRewardedVideoDelay = 3;
    int LoadAppOpenDelay = 3;
    int LoadMrecDelay = 3;

    static void Describe(engine::Fields<DummyMediationServiceConfig>& fields);

    std::string ApplicationID() const override { return applicationId; }
    std::string BannerID() const override { return bannerId; }
    std::string InterstitialID() const override { return interstitialId; }
    std::string RewardedVideoID() const override { return rewardedVideoId; }
    std::string AppOpenID() const override { return appOpenId; }
    std::string MrecID() const override { return mrecId; }
    bool IsChildApp() const override { return isChildApp; }
};

}  // namespace ZandrelGames::OrvexModule::Services::Dummy
