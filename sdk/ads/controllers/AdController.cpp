/*
 * Stands between the game and a mediation service's ad: it passes the ad's events on to its own
 * listeners and adds guards, retries and analytics. Initialize subscribes once to the service's
 * ad, and until then Load is refused. After that a load ends in OnLoaded, which resets the retry
 * count, or in OnFailedToLoad, which schedules another Load.
 */
#include "sdk/ads/controllers/AdController.h"

#include "sdk/ads/Orvex.h"
#include "sdk/ads/OrvexUtility.h"
#include "sdk/foundation/framework/managers/InternetConnectionManager.h"

namespace ZandrelGames::OrvexModule {

namespace {
/// The wait doubles from 2 s, up to 64 s.
constexpr int kMaxRetryExponent = 6;
}  // namespace

template <class TAd>
bool AdController<TAd>::Enabled() const {
    // The middle term is false when there is no current ad, so once this holds, Initialize and
    // Load can use Current().
    return Orvex::Instance().Ready() && ForwardingAd<TAd>::Enabled() && !(IsRemovedByNoAds() && Orvex::NoAds());
}

template <class TAd>
void AdController<TAd>::Initialize() {
    // A second call returns here, as wiring twice would deliver each event twice.
    if (m_wired || Refuses(!Enabled(), "disabled")) return;
    m_wired = true;
    Wire(*this->Current());
}

template <class TAd>
void AdController<TAd>::Load() {
    // Only the first reason that applies is logged.
    if (RefusesAsDisabled() || Refuses(this->IsLoaded(), "already loaded")) return;
    this->Current()->Load();
}

template <class TAd>
void AdController<TAd>::Wire(TAd& ad) {
    ad.Loaded.Add(this, &AdController::OnLoaded);
    ad.FailedToLoad.Add(this, &AdController::OnFailedToLoad);
    ad.Shown.Add(this, &AdController::OnShown);
    ad.Clicked.Add([this] { this->Clicked.RaiseGuarded(); });
    ad.LoadedStatusChanged.Add([this] { this->LoadedStatusChanged.RaiseGuarded(); });
    ad.AdDataObtained.Add(this, &AdController::OnAdData);
    ad.ErrorDataObtained.Add(this, &AdController::OnErrorData);
    ad.RevenueDataObtained.Add(this, &AdController::OnRevenueData);
}

template <class TAd>
bool AdController<TAd>::Refuses(bool condition, std::string_view state) const {
    if (condition) Orvex::Log().InfoFormat("{0} is {1}", m_name, state);
    return condition;
}

template <class TAd>
void AdController<TAd>::OnLoaded() {
    this->Loaded.RaiseGuarded();
    // Reset after the event, so listeners can still read how many retries the load took.
    m_retryAttempt = 0;
    AfterLoaded();
}

template <class TAd>
void AdController<TAd>::OnFailedToLoad() {
    this->FailedToLoad.RaiseGuarded();
    if (!Nubrel::InternetConnectionManager::IsReachable()) return;  // the module reloads when the network returns

    // The count is raised first: failures wait 2, 4, 8 seconds and so on, and from the sixth on
    // 64.
    const float delay = std::ldexp(1.0f, std::min(++m_retryAttempt, kMaxRetryExponent));
    Orvex::Log().DebugFormat("Retrying to load {0} in {1} seconds", m_retryName, delay);
    // Load checks its guards again when the delay ends, so a retry that is no longer wanted does
    // nothing.
    engine::Scheduler::After(delay, [this] { Load(); });
}

template <class TAd>
void AdController<TAd>::OnShown(const AdDataPtr& data) {
    this->Shown.RaiseGuarded(data);
    AfterShown();
}

template <class TAd>
void AdController<TAd>::OnAdData(const AdDataPtr& data) {
    OrvexUtility::SendAdData(*data);
    this->AdDataObtained.RaiseGuarded(data);
}

template <class TAd>
void AdController<TAd>::OnErrorData(const AdDataPtr& data, const AdErrorPtr& error) {
    this->ErrorDataObtained.RaiseGuarded(data, error);
    OrvexUtility::SendAdErrorData(*data, *error);
}

template <class TAd>
void AdController<TAd>::OnRevenueData(const AdDataPtr& data, const AdRevenuePtr& revenue) {
    this->RevenueDataObtained.RaiseGuarded(data, revenue);
    // Has to precede the analytics call, which compares the impression counts with their
    // thresholds.
    CountImpression();
    OrvexUtility::ProcessAndSendRevenueData(*data, *revenue, Events());
}

// The member bodies are in this source file and the header declares these instantiations extern,
// so another ad type needs its own line here.
template class AdController<IAdFullScreen>;
template class AdController<IAdPartialScreen>;

}  // namespace ZandrelGames::OrvexModule
