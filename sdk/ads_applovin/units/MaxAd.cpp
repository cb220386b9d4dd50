/*
 * Holds the life cycle that all MAX ad units share: subscribing to callbacks, opening the records
 * of a load, and turning callbacks into log lines, record updates and events. Initialize() must
 * come before the first load for its outcome to be heard. BeginLoad() creates the data, error and
 * revenue records together, and the later steps fill and publish them; while there is no data
 * record, the steps that publish records do nothing. Derived classes extend Handle() and call this
 * one from theirs.
 */
#include "sdk/ads_applovin/units/MaxAd.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "platform/device/DeviceInfo.h"

namespace ZandrelGames::OrvexModule::Services::Applovin {

using platform::MaxFormat;
using Kind = platform::MaxCallback::Kind;

namespace {

// Read from the settings at each call, not cached. A value outside the listed formats yields an
// empty id, which makes Enabled() false.
std::string ConfiguredId(MaxFormat format) {
    switch (format) {
        case MaxFormat::Banner: return Settings().BannerID();
        case MaxFormat::Interstitial: return Settings().InterstitialID();
        case MaxFormat::Rewarded: return Settings().RewardedVideoID();
        case MaxFormat::AppOpen: return Settings().AppOpenID();
        case MaxFormat::Mrec: return Settings().MrecID();
    }
    return {};
}

std::string DescribeDevice() {
    const platform::DeviceInfo& device = platform::DeviceInfo::Current();
    return engine::ToJson(ValueMap{{"app_version", platform::ApplicationInfo::Current().version},
                                   {"device_model", device.model},
                                   {"os_version", device.operatingSystem}});
}

bool IsFailure(Kind kind) {
    return kind == Kind::LoadFailed || kind == Kind::FailedToDisplay;
}

/// Empty for a callback that is logged on one line.
std::string DetailsOf(const platform::MaxCallback& callback) {
    if (IsFailure(callback.kind)) return callback.error.ToString();
    return callback.kind == Kind::Loaded ? callback.ad.ToString() : callback.reward;
}

}  // namespace

template <class TAd>
MaxAd<TAd>::MaxAd(const MaxAdTraits& traits, std::optional<std::string_view> adUnitId)
    : m_traits(traits), m_customData(DescribeDevice()) {
    // " abc " is stored as "abc". An id that is given but blank is stored as empty, which disables
    // the ad; it does not fall back to the configured one.
    if (adUnitId) m_ownId = engine::Trim(*adUnitId);
}

template <class TAd>
std::string MaxAd<TAd>::AdUnitId() const {
    return m_ownId ? *m_ownId : ConfiguredId(AdFormat());
}

template <class TAd>
void MaxAd<TAd>::Initialize() {
    if (!m_traits.attemptText.empty()) Log().InfoFormat(m_traits.attemptText, AdUnitId());
    // Only the first call gets past here. A second subscription would handle each callback twice.
    if (std::exchange(m_initialized, true)) return;
    if (!m_traits.initializingText.empty()) Log().InfoFormat(m_traits.initializingText, AdUnitId());

    m_listening +=
        MaxSdk().Callbacks(AdFormat()).Add([this, main = engine::Dispatcher::Main()](const Callback& callback) {
            // Filters out other units' callbacks before anything is queued. The callback is copied
            // into the posted task because it runs later, and the task uses `this`, so the ad has
            // to outlive what is queued.
            if (m_ownId && callback.adUnitId != *m_ownId) return;
            main.Post([this, callback] { Handle(callback); });
        });
}

template <class TAd>
bool MaxAd<TAd>::BeginLoad() {
    if (this->IsLoaded() || m_isLoading) return false;
    if (!Enabled()) {
        Log().WriteFormat(m_traits.failureLevel, nullptr, m_traits.invalidIdText, AdUnitId());
        return false;
    }
    // New objects, not reset ones, so whoever still holds the records of an earlier load keeps
    // them unchanged. The id and format set here stand until FillData() replaces them with what
    // MAX reports.
    m_data = std::make_shared<AdDTO>();
    m_data->Id = AdUnitId();
    m_data->Format = platform::LabelOf(AdFormat());
    m_data->MediationSource = "AppLovin";
    m_errorData = std::make_shared<AdErrorDTO>();
    m_revenueData = std::make_shared<AdRevenueDTO>();
    return true;
}

template <class TAd>
void MaxAd<TAd>::ReportError(AdOpError operation, const platform::MaxErrorInfo& error) {
    if (!m_data) return;
    // Each error gets its own record, so one that a listener kept does not change with the next
    // failure.
    m_errorData = std::make_shared<AdErrorDTO>(AdErrorDTO{std::to_string(error.code), operation});
    m_data->EndLoadingTime = DateTime::UtcNow();
    this->ErrorDataObtained.Raise(m_data, m_errorData);
}

template <class TAd>
void MaxAd<TAd>::Handle(const Callback& callback) {
    LogCallback(callback);
    switch (callback.kind) {
        case Kind::Loaded: OnLoaded(callback.ad); break;
        case Kind::LoadFailed:
            // Cleared before the events, so that their handlers find IsLoading() false;
            // BeginLoad() refuses while it is true.
            m_isLoading = false;
            this->FailedToLoad.Raise();
            ReportError(AdOpError::Load, callback.error);
            break;
        case Kind::Clicked: this->Clicked.Raise(); break;
        case Kind::RevenuePaid: OnRevenuePaid(callback.ad); break;
        default: break;
    }
}

template <class TAd>
void MaxAd<TAd>::LogCallback(const Callback& callback) const {
    const auto level = IsFailure(callback.kind) ? m_traits.failureLevel : m_traits.progressLevel;
    // Interstitials use the prefix "OnInterstitial", so a failed display is logged as
    // "OnInterstitialAd" and the kind, while their other callbacks go without the "Ad". The
    // rewarded prefix already ends in it.
    const bool spellsOutAd = callback.kind == Kind::FailedToDisplay && AdFormat() == MaxFormat::Interstitial;
    Log().WriteFormat(level, nullptr, "{0}{1}{2}{3}: {4}", m_traits.linePrefix, m_traits.callbackPrefix,
                      spellsOutAd ? "Ad" : "", callback.kind, callback.adUnitId);
    if (const std::string details = DetailsOf(callback); !details.empty()) {
        Log().WriteFormat(level, nullptr, "{0}{1}", m_traits.linePrefix, details);
    }
}

template <class TAd>
void MaxAd<TAd>::FillData(AdDTO& data, const platform::MaxAdInfo& ad) const {
    data.EndLoadingTime = DateTime::UtcNow();
    data.Id = ad.adUnitId;
    data.Tag = ad.placement;
    data.Format = ad.adFormat;
    data.Source = ad.networkName;
    data.Country = MaxSdk().CountryCode();
    data.CreativeId = ad.creativeId;
    data.WaterfallLatency = ad.waterfallLatencyMillis;
    data.NetworkPlacement = ad.networkPlacement;
    data.SetEcpm(ad.revenue);
}

template <class TAd>
void MaxAd<TAd>::OnLoaded(const platform::MaxAdInfo& ad) {
    m_isLoading = false;
    // Set before Loaded is raised, so that handlers can compare Revenue(). Data() is filled only
    // after both events; a listener that needs the complete record should wait for AdDataObtained.
    m_revenue = ad.revenue;
    this->Loaded.Raise();
    this->LoadedStatusChanged.Raise();
    if (!m_data) return;
    FillData(*m_data, ad);
    this->AdDataObtained.Raise(m_data);
}

template <class TAd>
void MaxAd<TAd>::OnRevenuePaid(const platform::MaxAdInfo& ad) {
    if (!m_data) return;
    // Not null here, because BeginLoad() makes this record along with m_data. Payments within one
    // load share it unless a derived class replaces it first, as MaxBannerAd does.
    m_revenueData->SetRevenue(ad.revenue);
    this->RevenueDataObtained.Raise(m_data, m_revenueData);
}

// The member bodies are visible only in this source, so another interface type needs its own line
// here, or its users will not link.
template class MaxAd<IAdFullScreen>;
template class MaxAd<IAdPartialScreen>;

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
