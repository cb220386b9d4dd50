/*
 * Runs the ads of the game over one registered mediation service. Initialization waits for Solvane
 * and then Hollin, starts the service, and once that is ready sets up the ad controllers and loads
 * those the config asks for. m_noAds follows ownership of the configured item and holds back
 * everything but rewarded video in the loading methods. Counters, revenue and the first session
 * flag live in Store and are written out when the global save event fires.
 */
#include "sdk/ads/Orvex.h"

#include "sdk/ads/OrvexDebugger.h"
#include "sdk/ads/OrvexFullscreenAdWrapper.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/foundation/framework/AdIdUtility.h"
#include "sdk/foundation/framework/managers/GlobalEventsManager.h"
#include "sdk/foundation/framework/managers/InternetConnectionManager.h"
#include "sdk/foundation/inventory/Hollin.h"
#include "sdk/foundation/storage/Kopple.h"

namespace ZandrelGames::OrvexModule {

using HollinModule::Hollin;
using Nubrel::InternetConnectionManager;
using SolvaneModule::Solvane;

namespace {

// Keys of stored values; renaming one loses what players have saved under it.
constexpr std::string_view kFirstSessionKey = "FirstSession";
constexpr std::string_view kCumulativeRevenueKey = "CumulativeRevenue";
constexpr std::string_view kBannerCountKey = "BannerImpressionCount";
constexpr std::string_view kInterstitialCountKey = "InterstitialImpressionCount";
constexpr std::string_view kRewardedCountKey = "RewardedImpressionCount";

bool OwnsNoAdsItem() {
    const auto& item = Orvex::Config().NoAdsItem;
    // Without a configured item, ads can't be turned off and this is false.
    return item && Hollin::HasItem(item->Id());
}

void Save() {
    // The flag turns false with the first save, so FirstSession gives false from then on, even
    // within the same run.
    Orvex::SetFirstSession(false);
    Orvex::Store().Save();
}

}  // namespace

Orvex::Orvex() : Module("Orvex") {}

Orvex::~Orvex() = default;

void Orvex::Inject() {
    Instance().InitializeDebugger();
    // The config is registered before AutoInitialize, because OnInitialize waits for Solvane and
    // the steps after it read Config().
    Solvane::RegisterConfig(ZGUtility::LoadConfig<OrvexConfig>());
    Instance().AutoInitialize();
}

void Orvex::OpenDebugMenu() {
    if (Service()) Service()->OpenDebugMenu();
}

// Changes nothing: the state comes only from owning the item in Hollin.
void Orvex::SetNoAdsActive() {
    Log().Warn("Attempting to set no ads active state when hollin is available. This will be ignored!");
}

KoppleModule::Kopple& Orvex::Store() {
    auto& store = Instance().m_store;
    // Made on first use. With autosave off, the setters below count on Save to write their values
    // out.
    if (!store) store = KoppleModule::Kopple::Prefs("Orvex", {}, /*autosave=*/false);
    return *store;
}

bool Orvex::FirstSession() {
    // A missing key means that nothing was saved yet, so the default is true.
    return Store().Get(kFirstSessionKey, true);
}

void Orvex::SetFirstSession(bool firstSession) {
    Store().Set(kFirstSessionKey, firstSession);
}

double Orvex::CumulativeRevenue() {
    return Store().Get<double>(kCumulativeRevenueKey);
}

void Orvex::SetCumulativeRevenue(double revenue) {
    Store().Set(kCumulativeRevenueKey, revenue);
}

int Orvex::BannerImpressionCount() {
    return Store().Get<int>(kBannerCountKey);
}

void Orvex::SetBannerImpressionCount(int count) {
    Store().Set(kBannerCountKey, count);
}

int Orvex::InterstitialImpressionCount() {
    return Store().Get<int>(kInterstitialCountKey);
}

void Orvex::SetInterstitialImpressionCount(int count) {
    Store().Set(kInterstitialCountKey, count);
}

int Orvex::RewardedImpressionCount() {
    return Store().Get<int>(kRewardedCountKey);
}

void Orvex::SetRewardedImpressionCount(int count) {
    Store().Set(kRewardedCountKey, count);
}

void Orvex::Register(std::string_view name, IMediationService& service) {
    // The first service to register stays, and later ones are ignored. It is kept by address, so
    // it must outlive this module, and it has to be registered before OnInitialize runs.
    if (!m_service) {
        m_service = &service;
        m_serviceName = name;
    }
    Logger().Debug("Registering Service: " + m_serviceName);
}

void Orvex::OnInitialize(ResultCallback /*setResult*/) {
    if (!m_service) {
        Fail(FailureReason::NoService);
        Logger().Error("There isn't any orvex service registered. Please import a orvex service");
        return;
    }
    // The order follows the needs: Solvane holds the config, and Hollin tells whether the item
    // named there is owned. The result is set later, in OnServiceReady.
    ContinueAfter(Solvane::Instance(), "Orvex", [this] {
        ContinueAfter(Hollin::Instance(), "Orvex", [this] {
            // StartService doesn't wait for the advertising id, so the service may start before
            // m_isTesterDevice is known.
            CheckTesterDevice();
            StartService();
            OrvexFullscreenAdWrapper::Initialize();
        });
    });
}

void Orvex::CheckTesterDevice() {
    Nubrel::AdIdUtility::FetchAndDo([this](const std::string& id) {
        // Tested first, so that an empty id can't match an empty entry in the list.
        if (id.empty()) {
            Logger().Debug("Ad ID is invalid.");
        } else if (std::ranges::count(Config().TestDeviceIds, id) > 0) {
            m_isTesterDevice = true;
            Logger().Debug("Ad ID is in the testers list.");
        } else {
            Logger().Debug("Ad ID isn't in the testers list.");
        }
    });
}

void Orvex::StartService() {
    Logger().Debug("Initializing Service: " + m_serviceName);
    InternetConnectionManager::NetworkReachabilityChanged().Add([this](platform::NetworkReachability) {
        const bool isOnline = InternetConnectionManager::IsReachable();
        Logger().Debug(isOnline ? "Game is ONLINE" : "Game is OFFLINE");
        // Before the service is ready a returning connection is ignored, as the controllers are
        // not set up yet.
        if (isOnline && m_service->Ready()) ReloadAdsOnceOnline();
    });
    m_service->Initialize();
    m_service->WhenReady([this](InitializationResult result) { OnServiceReady(result); });
}

void Orvex::OnServiceReady(InitializationResult result) {
    // Only this result stops the setup; any other goes on and is passed to SetState.
    if (result == InitializationResult::FailedToInitialize) {
        Logger().Error(m_serviceName + " Service initialization failed.");
        SetState(result);
        return;
    }
    // Sets m_noAds before AutoLoadAds reads it.
    FollowNoAdsItem();
    Nubrel::GlobalEventsManager::Save().Subscribe(&Save);
    SetState(result);  // first, because a controller is enabled only once the module is ready
    InitializeAds();
    // A cap of 0 or less turns this off. The flag of the event is ignored, so each close of a
    // rewarded video delays the next interstitial.
    if (Config().RewardedVideoInterstitialCap > 0) {
        m_rewardedVideo.Closed.Add([this](bool) { HandleInterstitialRewardedCap(); });
    }
    AutoLoadAds();
}

void Orvex::InitializeAds() {
    Logger().Debug("Initializing ads...");
    m_banner.Initialize();
    m_interstitial.Initialize();
    m_rewardedVideo.Initialize();
    m_appOpen.Initialize();
    m_mrec.Initialize();
}

void Orvex::AutoLoadAds() {
    const auto load = [this](IAd& ad, bool isWanted, std::string_view setting, std::string_view name) {
        if (!isWanted) return;
        Logger().DebugFormat("AutoLoad{0}AfterInit is enabled. Loading {1} automatically.", setting, name);
        ad.Load();
    };
    if (!m_noAds) {
        load(m_banner, Config().AutoLoadBannerAfterInit, "Banner", "banner");
        load(m_interstitial, Config().AutoLoadInterstitialAfterInit, "Interstitial", "interstitial");
        load(m_appOpen, Config().AutoLoadAppOpenAfterInit, "AppOpen", "app open");
    }
    // Outside the check, because rewarded video stays available to players who own the no ads
    // item.
    load(m_rewardedVideo, Config().AutoLoadRewardedVideoAfterInit, "RewardedVideo", "rewarded video");
}

// Loads again what is missing after the connection returns. Interstitial, app open, mrec and
// rewarded video are left alone while they are showing; the banner is judged by IsLoaded alone.
void Orvex::ReloadAdsOnceOnline() {
    const auto reload = [this](IAd& ad, std::string_view name) {
        if (ad.IsLoaded()) return;
        Logger().DebugFormat("Reloading {0} after being online", name);
        ad.Load();
    };
    if (!m_noAds) {
        reload(m_banner, "banner");
        if (!m_interstitial.IsShowing()) reload(m_interstitial, "interstitial");
        if (!m_appOpen.IsShowing()) reload(m_appOpen, "app open");
        if (!m_mrec.IsShowing()) reload(m_mrec, "mrec");
    }
    if (!m_rewardedVideo.IsShowing()) reload(m_rewardedVideo, "rewarded video");
}

void Orvex::HandleInterstitialRewardedCap() {
    const DateTime earliest = DateTime::UtcNow().AddSeconds(Config().RewardedVideoInterstitialCap);
    // Only moves the time later. With a cap of 30 and a close at 12:00:00, a next show at 12:00:10
    // becomes 12:00:30, while one at 12:01:00 stays.
    if (earliest > m_interstitial.NextShowTime()) m_interstitial.SetNextShowTime(earliest);
}

void Orvex::FollowNoAdsItem() {
    // Read once at the start, since the two events below tell only of later changes.
    m_noAds = OwnsNoAdsItem();
    Hollin::ItemAdded().Add(this, &Orvex::OnItemAdded);
    Hollin::ItemRemoved().Add(this, &Orvex::OnItemRemoved);
    Logger().DebugFormat("NoAds Status: {0}", m_noAds);
}

void Orvex::OnItemAdded(const std::string& itemId, int /*quantity*/) {
    // Further copies of the item change nothing once m_noAds is set.
    if (m_noAds || !Config().NoAdsItem || itemId != Config().NoAdsItem->Id()) return;
    m_banner.Hide();  // while it is still enabled
    m_noAds = true;
    m_banner.Destroy();
    m_mrec.Destroy();
    Logger().DebugFormat("NoAds: {0}", m_noAds);
}

void Orvex::OnItemRemoved(const std::string& /*itemId*/, int /*quantity*/) {
    if (!Config().NoAdsItem) return;
    // Ownership is asked for again, so removing one of several copies keeps ads off. Nothing is
    // loaded here when ads come back.
    m_noAds = OwnsNoAdsItem();
    Logger().DebugFormat("NoAds: {0}", m_noAds);
}

}  // namespace ZandrelGames::OrvexModule
