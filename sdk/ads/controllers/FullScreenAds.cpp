/*
 * Runs the shows of the ads that cover the screen. A show goes from Show or TryShow to the ad that
 * Current returns, and its outcome comes back through the events subscribed in Wire, ending in
 * OnClosed or OnFailedToShow. Interstitial and app-open ads share one flow that checks a stored
 * next show time. The rewarded video instead keeps the request's callbacks in a PendingReward
 * until the outcome settles them.
 */
#include "sdk/ads/controllers/FullScreenAds.h"

#include "sdk/ads/Orvex.h"
#include "sdk/foundation/storage/Kopple.h"

namespace ZandrelGames::OrvexModule {

namespace {
void RunCallback(const Action& callback) {
    if (callback) engine::ErrorBoundary::Run("an ad's callback", nullptr, callback);
}
}  // namespace

void FullScreenAdController::Wire(IAdFullScreen& ad) {
    AdController::Wire(ad);
    ad.FailedToShow.Add([this] { OnFailedToShow(); });
    ad.Closed.Add([this](bool watched) { OnClosed(watched); });
}

void FullScreenAdController::AfterShown() {
    // Read before Hide, which would change the answer. A banner that was already hidden leaves the
    // flag false, so RestoreBanner does not bring it up after the ad.
    m_willHideBanner = Orvex::Banner().IsShowing();
    if (m_willHideBanner) Orvex::Banner().Hide();
}

void FullScreenAdController::RestoreBanner() const {
    if (m_willHideBanner) Orvex::Banner().Show();
}

// True means that the request was taken up, not that an ad appeared: a capped show also returns
// true, once OnFailedToShow has raised its events.
bool CappedAdController::TryShow(const std::string& adTag) {
    if (RefusesToShow()) return false;
    if (IsCapped()) {
        OnFailedToShow();
    } else {
        Current()->Show(adTag);
    }
    return true;
}

DateTime CappedAdController::NextShowTime() const {
    return Orvex::Store().Get(m_rules.storeKey, DateTime::UtcNow());
}

void CappedAdController::SetNextShowTime(DateTime time) {
    Orvex::Store().Set(m_rules.storeKey, time);
}

void CappedAdController::Wire(IAdFullScreen& ad) {
    FullScreenAdController::Wire(ad);
    // CapFor counts from now: with a cap of 60, wiring at 12:00:00 stores 12:01:00 and replaces
    // the time stored before.
    if (Orvex::FirstSession()) CapFor(Orvex::Config().*m_rules.firstShowCap);
    LogNextShowTime();
}

void CappedAdController::OnClosed(bool /*watched*/) {
    if (LoadsAfterClose()) {
        // Stored before Closed is raised, so a handler that asks for NextShowTime gets the new
        // one.
        CapFor(Orvex::Config().*m_rules.showCap);
        LogNextShowTime();
    }
    RestoreBanner();
    Closed.RaiseGuarded(true);
    if (LoadsAfterClose()) {
        Orvex::Log().Debug(m_rules.autoLoadMessage);
        Load();
    }
}

// Reached from the ad's own event and from TryShow while capped. The cap is checked after the
// FailedToShow handlers have run, so a time they set already counts.
void CappedAdController::OnFailedToShow() {
    FailedToShow.RaiseGuarded();
    if (IsCapped()) {
        Orvex::Log().WriteFormat(m_rules.cappedLevel, nullptr, m_rules.cappedMessage, Cooldown());
        Capped.RaiseGuarded();
    } else if (LoadsAfterClose()) {
        Load();
    }
}

void CappedAdController::LogNextShowTime() const {
    Orvex::Log().DebugFormat("{0} is {1}", m_rules.storeKey, NextShowTime());
}

bool CappedAdController::LoadsAfterClose() const {
    return Orvex::Config().*m_rules.autoLoadAfterClose;
}

// The rules hold pointers to OrvexConfig members, not values, so each use reads the setting as it
// is at that moment.
InterstitialAd::InterstitialAd()
    : CappedAdController({
          .name = "Interstitial",
          .retryName = "InterstitialAd",
          .storeKey = "InterstitialAdNextShowTime",
          .firstShowCap = &OrvexConfig::FirstInterstitialShowCap,
          .showCap = &OrvexConfig::InterstitialShowCap,
          .autoLoadAfterClose = &OrvexConfig::AutoLoadInterstitialAfterClose,
          .autoLoadMessage = "AutoLoadInterstitialAfterClose is enabled. Loading interstitial automatically.",
          .cappedLevel = Utilities::LogLevel::Warn,
          .cappedMessage = "Won't show interstitial. Wait {0} seconds...",
      }) {}

RevenueEvents InterstitialAd::Events() const {
    return Orvex::Config().InterstitialEvents();
}

IAdFullScreen* InterstitialAd::Current() const {
    return Orvex::Service() ? Orvex::Service()->Interstitial() : nullptr;
}

void InterstitialAd::CountImpression() {
    Orvex::SetInterstitialImpressionCount(Orvex::InterstitialImpressionCount() + 1);
}

AppOpenAd::AppOpenAd()
    : CappedAdController({
          .name = "App open",
          .retryName = "AppOpenAd",
          .storeKey = "AppOpenAdNextShowTime",
          .firstShowCap = &OrvexConfig::FirstAppOpenShowCap,
          .showCap = &OrvexConfig::AppOpenShowCap,
          .autoLoadAfterClose = &OrvexConfig::AutoLoadAppOpenAfterClose,
          .autoLoadMessage = "AutoLoadAppOpenAfterClose is enabled. Loading open ads automatically.",
          .cappedLevel = Utilities::LogLevel::Error,
          .cappedMessage = "Can't show open ads. Wait {0} seconds...",
      }) {}

RevenueEvents AppOpenAd::Events() const {
    return Orvex::Config().AppOpenEvents();
}

IAdFullScreen* AppOpenAd::Current() const {
    // The cast gives null both without a service and with one that has no app-open ads, so callers
    // see a single case.
    auto* handler = dynamic_cast<IAppOpenAdHandler*>(Orvex::Service());
    return handler ? handler->AppOpen() : nullptr;
}

void PendingReward::Begin(Action onSuccess, Action onFailure) {
    m_callbacks = {std::move(onSuccess), std::move(onFailure)};
}

void PendingReward::Settle(bool earned) {
    // The exchange empties m_callbacks first, so a second outcome for the same show finds nothing
    // and runs no callback.
    if (const auto callbacks = std::exchange(m_callbacks, std::nullopt)) {
        RunCallback(earned ? callbacks->onSuccess : callbacks->onFailure);
    }
}

void PendingReward::Refuse(const Action& onFailure) {
    RunCallback(onFailure);
}

void RewardedVideoAd::Show(Action onSuccess, Action onFailure, const std::string& adTag) {
    if (RefusesAsDisabled() || Refuses(IsShowPending(), "already showing")) {
        PendingReward::Refuse(onFailure);
        return;
    }
    // Has to come before the ad's Show, which may answer inside the call, as DummyFullScreenAd
    // does. Begun afterwards, the request would miss its answer and stay pending, and later shows
    // would be refused.
    m_reward.Begin(std::move(onSuccess), std::move(onFailure));
    Current()->Show(adTag);
}

RevenueEvents RewardedVideoAd::Events() const {
    return Orvex::Config().RewardedVideoEvents();
}

IAdFullScreen* RewardedVideoAd::Current() const {
    return Orvex::Service() ? Orvex::Service()->RewardedVideo() : nullptr;
}

void RewardedVideoAd::CountImpression() {
    Orvex::SetRewardedImpressionCount(Orvex::RewardedImpressionCount() + 1);
}

void RewardedVideoAd::OnClosed(bool watched) {
    m_reward.Settle(watched);
    RestoreBanner();
    Closed.RaiseGuarded(watched);
    LoadNext();
}

void RewardedVideoAd::OnFailedToShow() {
    m_reward.Settle(false);
    FailedToShow.RaiseGuarded();
    LoadNext();
}

void RewardedVideoAd::LoadNext() {
    if (!Orvex::Config().AutoLoadRewardedVideoAfterClose) return;
    Orvex::Log().Debug("AutoLoadRewardedVideoAfterClose is enabled. Loading rewarded video automatically.");
    Load();
}

}  // namespace ZandrelGames::OrvexModule
