#pragma once

#include "sdk/ads_applovin/stacks/AdTier.h"
#include "sdk/ads_applovin/units/FullScreenUnits.h"

#include <map>
#include <vector>

namespace ZandrelGames::OrvexModule::Services::Applovin {

/// Loads several units of one format and gives each show to the loaded one that pays best, unless that one has had them
/// for too long. At the start the first unit loads alone, until it has loaded, failed or taken too long.
class MultiFullScreenAd : public AdTier<IAdFullScreen> {
public:
    // Each of these holds when it does for any unit.
    bool Enabled() const final { return AnyUnit(&IAd::Enabled); }
    bool IsLoaded() const final { return AnyUnit(&IAd::IsLoaded); }
    bool IsLoading() const final { return AnyUnit(&IAd::IsLoading); }
    bool IsShowing() const final { return AnyUnit(&IAd::IsShowing); }

    void Initialize() final;
    void Load() final;
    void Show(const std::string& adTag) final;

protected:
    using Unit = MaxFullScreenAd;

    struct Traits {
        std::unique_ptr<Unit> (*makeUnit)(std::string_view adUnitId);
        std::string_view timeoutContext;
        // The configuration's getters of the first ad's time-out and of the force-switch interval, each with its flag.
        bool (ApplovinMediationServiceConfig::*usesFirstAdTimeout)() const;
        float (ApplovinMediationServiceConfig::*firstAdTimeout)() const;
        bool (ApplovinMediationServiceConfig::*forceSwitchEnabled)() const;
        float (ApplovinMediationServiceConfig::*forceSwitchInterval)() const;
        bool OrvexConfig::*autoLoadAfterClose;
        // For the log.
        std::string_view tag;
        std::string_view name;
        std::string_view pluralName;
        bool logsRequests = false;
    };

    MultiFullScreenAd(const Traits& traits, const std::vector<std::string>& adUnitIds, LoadBlockTexts texts = {});

private:
    IAdFullScreen* Current() const final { return m_selected; }
    void BeforeRelay(AdEvent event) final;
    bool AnyUnit(bool (IAd::*test)() const) const;

    void LoadFirstAd(Unit& first);
    void ContinueAfterFirstAd();

    void SelectAdByRevenue();
    double Score(const Unit& unit) const;
    void LogAds() const;

    template <class... Args>
    void Debug(std::string_view format, const Args&... args) const {
        Trace("{0} {1}", m_traits.tag, Format(format, args...));
    }

    Traits m_traits;
    std::vector<std::unique_ptr<Unit>> m_units;
    Unit* m_selected = nullptr;
    /// The id of the unit that took the last show, and since when it has had them.
    std::optional<std::string> m_lastSwitchedAd;
    DateTime m_switchDate;
    engine::Subscriptions m_firstAdGate;
    bool m_initialized = false;
};

class MultiInterstitialAd final : public MultiFullScreenAd {
public:
    explicit MultiInterstitialAd(const std::vector<std::string>& adUnitIds);
};

class MultiRewardedVideoAd final : public MultiFullScreenAd {
public:
    explicit MultiRewardedVideoAd(const std::vector<std::string>& adUnitIds);
};

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
