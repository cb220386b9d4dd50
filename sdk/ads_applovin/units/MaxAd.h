#pragma once

#include "sdk/ads_applovin/LoadBlock.h"
#include "sdk/ads_applovin/ServiceAccess.h"

namespace ZandrelGames::OrvexModule::Services::Applovin {

/// What tells one class of ad unit from another. In the texts "{0}" is the ad unit's id, and an empty one is not
/// logged.
struct MaxAdTraits {
    platform::MaxFormat format;
    /// A callback is logged as `linePrefix`, `callbackPrefix` and its kind.
    std::string_view linePrefix;
    std::string_view callbackPrefix;
    std::string_view attemptText;
    std::string_view initializingText;
    std::string_view invalidIdText;
    Utilities::LogLevel progressLevel = Utilities::LogLevel::Debug;
    Utilities::LogLevel failureLevel = Utilities::LogLevel::Error;
};

/// Drives one MAX ad unit, and turns its callbacks into records and events on the main thread.
template <class TAd>
class MaxAd : public TAd {
public:
    /// The id that it was built with, or else the configuration's for its format.
    std::string AdUnitId() const;
    /// The US dollars that an impression of the last loaded ad pays.
    double Revenue() const { return m_revenue; }

    bool Enabled() const final { return !AdUnitId().empty(); }
    bool IsLoading() const final { return m_isLoading; }
    bool IsShowing() const final { return m_isShowing; }
    AdDataPtr Data() const final { return m_data; }
    AdRevenuePtr RevenueData() const final { return m_revenueData; }
    AdErrorPtr ErrorData() const final { return m_errorData; }

    /// Starts listening to MAX, once.
    void Initialize() final;

protected:
    using Callback = platform::MaxCallback;

    /// With an id of its own, which is trimmed, it ignores the callbacks of other units.
    explicit MaxAd(const MaxAdTraits& traits, std::optional<std::string_view> adUnitId = {});

    platform::MaxFormat AdFormat() const { return m_traits.format; }
    /// The JSON object that goes to MAX with every ad.
    const std::string& CustomData() const { return m_customData; }

    /// Makes the records of a new load. False, with nothing made, when it is loaded, loading or has no id.
    bool BeginLoad();
    void StopListening() { m_listening.Clear(); }
    void ReportError(AdOpError operation, const platform::MaxErrorInfo& error);

    virtual void Handle(const Callback& callback);
    virtual void LogCallback(const Callback& callback) const;
    virtual void FillData(AdDTO& data, const platform::MaxAdInfo& ad) const;

    AdRevenuePtr m_revenueData;
    bool m_isLoading = false;
    bool m_isShowing = false;

private:
    void OnLoaded(const platform::MaxAdInfo& ad);
    void OnRevenuePaid(const platform::MaxAdInfo& ad);

    const MaxAdTraits& m_traits;
    std::optional<std::string> m_ownId;
    std::string m_customData;
    AdDataPtr m_data;
    AdErrorPtr m_errorData;
    engine::Subscriptions m_listening;
    double m_revenue = 0;
    bool m_initialized = false;
};

extern template class MaxAd<IAdFullScreen>;
extern template class MaxAd<IAdPartialScreen>;

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
