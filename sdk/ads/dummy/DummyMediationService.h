#pragma once

#include "sdk/ads/Orvex.h"
#include "sdk/ads/dummy/DummyAds.h"

namespace ZandrelGames::OrvexModule::Services::Dummy {

/// A mediation service that needs no ad network, so that the module and the game's placements can run without one.
/// Its ads keep no records and pay nothing. It offers no medium rectangle, and has no load-time hook: a build that
/// wants it registers it before any other service.
class DummyMediationService final : public Service<DummyMediationService, Orvex>,
                                    public IMediationService,
                                    public IAppOpenAdHandler {
public:
    DummyMediationService() : Service("Orvex-Dummy") {}

    void RegisterToModule() override { Orvex::RegisterService(*this); }

    std::string SDKVersion() const override { return "1.0.0"; }
    const DummyMediationServiceConfig& ServiceConfig() const override;
    void OpenDebugMenu() override {}

    IAdPartialScreen* Banner() override { return &m_banner; }
    IAdFullScreen* Interstitial() override { return &m_interstitial; }
    IAdFullScreen* RewardedVideo() override { return &m_rewardedVideo; }
    IAdFullScreen* AppOpen() override { return &m_appOpen; }
    /// Kept, though the module is never offered it.
    IAdPartialScreen* Mrec() { return &m_mrec; }

private:
    void OnInitialize(ResultCallback setResult) override;

    DummyBannerAd m_banner;
    DummyInterstitialAd m_interstitial;
    DummyRewardedVideoAd m_rewardedVideo;
    DummyAppOpenAd m_appOpen;
    DummyMrecAd m_mrec;
};

}  // namespace ZandrelGames::OrvexModule::Services::Dummy
