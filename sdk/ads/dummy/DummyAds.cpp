/*
 * Plays the part of real ads by answering loads and shows from the dummy configuration. A load
 * that gets past the connection check waits in the scheduler and ends in FinishLoad, which sets
 * the flags and raises the events. A show is answered at once from the flag its format points to.
 * The concrete ads at the end only supply their names and settings.
 */
#include "sdk/ads/dummy/DummyAds.h"

#include "engine/core/Scheduler.h"
#include "sdk/ads/dummy/DummyMediationService.h"
#include "sdk/foundation/framework/managers/InternetConnectionManager.h"

namespace ZandrelGames::OrvexModule::Services::Dummy {

using Config = DummyMediationServiceConfig;
using Nubrel::InternetConnectionManager;

namespace {
Utilities::ILog& Log() {
    return DummyMediationService::Instance().Logger();
}
}  // namespace

template <class TAd>
bool DummyAd<TAd>::Setting(bool Config::*flag) const {
    return DummyMediationService::Instance().ServiceConfig().*flag;
}

template <class TAd>
void DummyAd<TAd>::FinishLoadLater() {
    const int delay = DummyMediationService::Instance().ServiceConfig().*m_format.loadDelay;
    // The lambda holds a bare this, so the ad has to outlive the delay. DummyMediationService
    // keeps its ads as members, which ties them to its own lifetime.
    engine::Scheduler::After(static_cast<float>(delay), [this] { FinishLoad(); }, {.timeBase = engine::TimeBase::Real});
}

template <class TAd>
void DummyAd<TAd>::FinishLoad() {
    // Cleared before any event, so that a FailedToLoad handler can call Load again without being
    // turned away by the m_isLoading check in DummyFullScreenAd.
    m_isLoading = false;
    if (!Setting(m_format.loads)) {
        Log().Error(engine::Format("Dummy {0} Load Failed", m_format.loadName));
        m_isLoaded = false;  // a banner's earlier load may have ended meanwhile
        this->FailedToLoad.RaiseGuarded();
        return;
    }
    Log().Info(engine::Format("Dummy {0} Loaded", m_format.loadName));
    m_isLoaded = true;
    this->Loaded.RaiseGuarded();
    this->LoadedStatusChanged.RaiseGuarded();
}

// The template's bodies are in this .cpp, so these instantiations provide them to code elsewhere.
// Another ad interface would need its own line.
template class DummyAd<IAdFullScreen>;
template class DummyAd<IAdPartialScreen>;

void DummyFullScreenAd::Load() {
    if (m_isLoaded || m_isLoading) return;
    // Offline, the failure is raised inside the call, with no delay and without m_isLoading ever
    // being set.
    if (!InternetConnectionManager::IsReachable()) {
        FailedToLoad.RaiseGuarded();
        return;
    }
    m_isLoading = true;
    FinishLoadLater();
}

void DummyFullScreenAd::Show(const std::string& /*adTag*/) {
    // Cleared before the events, because a Closed or FailedToShow handler may load the next ad, as
    // RewardedVideoAd does, and Load ignores the call while m_isLoaded is set.
    m_isLoaded = false;
    if (Setting(m_format.shows)) {
        Log().Info(engine::Format("Dummy {0} Shown", m_format.showName));
        Shown.RaiseGuarded(nullptr);
        Log().Info(engine::Format("Dummy {0} Closed", m_format.showName));
        // The null test has to come first, since only the rewarded video sets this pointer. An
        // interstitial reports true; a rewarded video with GiveRewardAfterRewardedVideo off
        // reports false, which makes its controller run onFailure.
        Closed.RaiseGuarded(!m_format.rewards || Setting(m_format.rewards));
    } else {
        Log().Error(engine::Format("Dummy {0} is failed to be shown", m_format.showName));
        FailedToShow.RaiseGuarded();
    }
    LoadedStatusChanged.RaiseGuarded();
}

void DummyPartialScreenAd::Load() {
    m_isLoaded = m_isShowing = m_isDestroyed = false;
    m_isLoading = true;
    // Listeners see the ad as loading here. If there is no connection, they are told a second time
    // once that has been taken back, and then get FailedToLoad.
    LoadedStatusChanged.RaiseGuarded();
    if (!InternetConnectionManager::IsReachable()) {
        m_isLoading = false;
        LoadedStatusChanged.RaiseGuarded();
        FailedToLoad.RaiseGuarded();
        return;
    }
    FinishLoadLater();
}

void DummyPartialScreenAd::Show(const std::string& /*adTag*/) {
    // A failed show is only logged: no event is raised and m_isShowing keeps its value.
    if (!Setting(m_format.shows)) {
        Log().Error(engine::Format("Dummy {0} is failed to be shown", m_format.showName));
        return;
    }
    Log().Info(engine::Format("Dummy {0} is shown", m_format.showName));
    m_isShowing = true;
    Shown.RaiseGuarded(nullptr);
}

void DummyPartialScreenAd::Hide() {
    if (!m_isShowing) return;
    Log().Info(engine::Format("Dummy {0} is hidden", m_format.showName));
    m_isShowing = false;
    Hidden.RaiseGuarded();
}

void DummyPartialScreenAd::Destroy() {
    Log().Info(engine::Format("Dummy {0} is destroyed", m_format.showName));
    m_isLoaded = m_isLoading = m_isShowing = false;
    m_isDestroyed = true;
    Destroyed.RaiseGuarded();
}

// The order matters: the load and show flags have the same type, so swapping them would still
// compile. The rewards pointer is left null.
DummyInterstitialAd::DummyInterstitialAd()
    : DummyFullScreenAd({"Interstitial", "Interstitial", &Config::LoadInterstitialSuccessfully,
                         &Config::ShowInterstitialSuccessfully, &Config::LoadInterstitialDelay}) {}

DummyRewardedVideoAd::DummyRewardedVideoAd()
    : DummyFullScreenAd({"Rewarded Video", "Rewarded Video", &Config::LoadRewardedVideoSuccessfully,
                         &Config::ShowRewardedVideoSuccessfully, &Config::LoadRewardedVideoDelay,
                         &Config::GiveRewardAfterRewardedVideo}) {}

DummyAppOpenAd::DummyAppOpenAd()
    : DummyFullScreenAd({"App Open", "AppOpen", &Config::LoadAppOpenSuccessfully, &Config::ShowAppOpenSuccessfully,
                         &Config::LoadAppOpenDelay}) {}

DummyBannerAd::DummyBannerAd()
    : DummyPartialScreenAd({"Banner", "Banner", &Config::LoadBannerSuccessfully, &Config::ShowBannerSuccessfully,
                            &Config::LoadBannerDelay}) {}

DummyMrecAd::DummyMrecAd()
    : DummyPartialScreenAd(
          {"Mrec", "Mrec", &Config::LoadMrecSuccessfully, &Config::ShowMrecSuccessfully, &Config::LoadMrecDelay}) {}

}  // namespace ZandrelGames::OrvexModule::Services::Dummy
