#pragma once

#include "sdk/ads/Orvex.h"
#include "sdk/ads_applovin/ApplovinMediationServiceConfig.h"

#include <memory>

namespace ZandrelGames::OrvexModule::Services::Applovin {

/// Starts the MAX SDK once consent is settled, and keeps it told of consent. The banner, interstitial and rewarded
/// video are null until the SDK has answered. It waits for that answer however long it takes: a start that never ends
/// is for whoever waits on the ads module to bound.
class ApplovinMediationService final : public Service<ApplovinMediationService, Orvex>,
                                       public IMediationService,
                                       public IAppOpenAdHandler,
                                       public IMrecAdHandler {
public:
    /// What the consent-management platform calls this vendor.
    static constexpr std::string_view APPLOVIN_TEMPLATE_ID = "fHczTMzX8";

    ApplovinMediationService();

    /// The load-time hook, before the first scene and before the ads module's.
    static void Inject();
    void RegisterToModule() override { Orvex::RegisterService(*this); }

    std::string SDKVersion() const override;
    const ApplovinMediationServiceConfig& ServiceConfig() const override;
    void OpenDebugMenu() override;

    IAdPartialScreen* Banner() override { return m_banner.get(); }
    IAdFullScreen* Interstitial() override { return m_interstitial.get(); }
    IAdFullScreen* RewardedVideo() override { return m_rewardedVideo.get(); }
    IAdFullScreen* AppOpen() override { return m_appOpen.get(); }
    IAdPartialScreen* Mrec() override { return m_mrec.get(); }

    /// Passes on the player's answer, if there is one.
    void SetConsent();

private:
    void OnInitialize(ResultCallback setResult) override;
    void StartSdk();
    void OnSdkInitializedEvent(const platform::MaxSdkConfiguration& configuration);
    void ApplySettings();
    void InitializeAds();

    std::unique_ptr<IAdPartialScreen> m_banner;
    std::unique_ptr<IAdFullScreen> m_interstitial;
    std::unique_ptr<IAdFullScreen> m_rewardedVideo;
    std::unique_ptr<IAdFullScreen> m_appOpen;
    std::unique_ptr<IAdPartialScreen> m_mrec;
};

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
