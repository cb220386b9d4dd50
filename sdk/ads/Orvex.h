#pragma once

#include "sdk/ads/OrvexConfig.h"
#include "sdk/ads/contract/IMediationService.h"
#include "sdk/ads/controllers/FullScreenAds.h"
#include "sdk/ads/controllers/PartialScreenAds.h"
#include "sdk/foundation/Foundation.h"

#include <memory>
#include <string>

namespace ZandrelGames::KoppleModule {
class Kopple;
}

namespace ZandrelGames::OrvexModule {

class OrvexDebugger;

/// The ads module. It starts the registered mediation service once remote configuration and the inventory have
/// reported, and puts a controller in front of each of its formats. The controllers may be used at any time: until the
/// module is ready they are disabled. docs/ads.md shows the whole road.
class Orvex final : public Module<Orvex, OrvexConfig, OrvexDebugger> {
public:
    Orvex();
    ~Orvex() override;

    /// The load-time hook, before the first scene.
    static void Inject();

    /// The first registration wins.
    template <class TService>
    static void RegisterService(TService& service) {
        Instance().Register(engine::TypeName<TService>(), service);
    }
    /// Null when there is none.
    static IMediationService* Service() { return Instance().m_service; }
    static const std::string& ServiceName() { return Instance().m_serviceName; }
    static void OpenDebugMenu();

    static BannerAd& Banner() { return Instance().m_banner; }
    static InterstitialAd& Interstitial() { return Instance().m_interstitial; }
    static RewardedVideoAd& RewardedVideo() { return Instance().m_rewardedVideo; }
    static AppOpenAd& AppOpen() { return Instance().m_appOpen; }
    static MrecAd& Mrec() { return Instance().m_mrec; }

    /// Every format but the rewarded video is off. It follows the inventory's ad-free item.
    static bool NoAds() { return Instance().m_noAds; }
    static void SetNoAds(bool noAds) { Instance().m_noAds = noAds; }
    /// Only warns, since the inventory decides.
    static void SetNoAdsActive();
    /// The advertising id is among the configured ones. It may turn true after the module is ready.
    static bool IsTesterDevice() { return Instance().m_isTesterDevice; }

    /// Holds the values below and the caps. It is written on the global save event, after a successful start.
    static KoppleModule::Kopple& Store();
    /// True until the first save.
    static bool FirstSession();
    static void SetFirstSession(bool firstSession);
    /// In US dollars, of all formats.
    static double CumulativeRevenue();
    static void SetCumulativeRevenue(double revenue);
    static int BannerImpressionCount();
    static void SetBannerImpressionCount(int count);
    static int InterstitialImpressionCount();
    static void SetInterstitialImpressionCount(int count);
    static int RewardedImpressionCount();
    static void SetRewardedImpressionCount(int count);

    static ILog& Log() { return Instance().Logger(); }

private:
    void Register(std::string_view name, IMediationService& service);

    void OnInitialize(ResultCallback setResult) override;
    void CheckTesterDevice();
    void StartService();
    void OnServiceReady(InitializationResult result);
    void InitializeAds();
    void AutoLoadAds();
    void ReloadAdsOnceOnline();
    void HandleInterstitialRewardedCap();

    void FollowNoAdsItem();
    void OnItemAdded(const std::string& itemId, int quantity);
    void OnItemRemoved(const std::string& itemId, int quantity);

    BannerAd m_banner;
    InterstitialAd m_interstitial;
    RewardedVideoAd m_rewardedVideo;
    AppOpenAd m_appOpen;
    MrecAd m_mrec;
    IMediationService* m_service = nullptr;
    std::string m_serviceName;
    std::unique_ptr<KoppleModule::Kopple> m_store;
    bool m_noAds = false;
    bool m_isTesterDevice = false;
};

}  // namespace ZandrelGames::OrvexModule
