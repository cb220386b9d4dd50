/*
 * Runs several ad units of one full-screen format as one ad, and at each Show picks the unit with
 * the best score. Initialize loads the first unit alone; once that has loaded, failed or timed
 * out, Load asks all the units. The score is a unit's revenue, less a deduction that pushes out a
 * unit which has been the choice for too long. The two subclasses at the end differ in their
 * Traits, which name the settings to read, the texts and the kind of unit.
 */
#include "sdk/ads_applovin/stacks/MultiFullScreenAd.h"

#include "engine/core/Strings.h"
#include "sdk/foundation/framework/managers/TimeoutManager.h"

namespace ZandrelGames::OrvexModule::Services::Applovin {

using Nubrel::TimeoutManager;
using Config = ApplovinMediationServiceConfig;

namespace {
template <class TUnit>
std::unique_ptr<MaxFullScreenAd> MakeUnit(std::string_view adUnitId) {
    return std::make_unique<TUnit>(adUnitId);
}
}  // namespace

MultiFullScreenAd::MultiFullScreenAd(const Traits& traits, const std::vector<std::string>& adUnitIds,
                                     LoadBlockTexts texts)
    : AdTier(std::move(texts)), m_traits(traits) {
    for (const std::string& id : adUnitIds) m_units.push_back(traits.makeUnit(id));
    // The front unit, the fast one in a stack, is the one Initialize loads first. With no ids
    // nothing is selected, and Initialize and Show then have nothing to load or show.
    if (!m_units.empty()) m_selected = m_units.front().get();
}

void MultiFullScreenAd::Initialize() {
    // A second pass would register the units again, and each event would then be relayed twice.
    if (std::exchange(m_initialized, true)) {
        Debug("Attempt to initialize already initialized ad instance");
        return;
    }
    Debug("Initialize {0}", m_traits.pluralName);
    for (const auto& unit : m_units) {
        unit->Initialize();
        RegisterEvents(*unit);
    }
    if (m_selected) LoadFirstAd(*m_selected);
}

void MultiFullScreenAd::Load() {
    if (HoldsBackLoad()) return;
    for (const auto& unit : m_units) {
        if (m_traits.logsRequests) Debug("Load request made to {0}", unit->AdUnitId());
        unit->Load();
    }
}

void MultiFullScreenAd::Show(const std::string& adTag) {
    SelectAdByRevenue();
    if (!m_selected) return;
    if (m_traits.logsRequests) Debug("Show request made to {0}", m_selected->AdUnitId());
    m_selected->Show(adTag);
}

void MultiFullScreenAd::BeforeRelay(AdEvent event) {
    Debug("On{0}", event);
    // Asks all the units, not just the closed one, and does so before this tier's listeners hear
    // of Closed.
    if (event == AdEvent::Closed && Orvex::Config().*m_traits.autoLoadAfterClose) Load();
}

bool MultiFullScreenAd::AnyUnit(bool (IAd::*test)() const) const {
    return std::ranges::any_of(m_units, [test](const auto& unit) { return std::invoke(test, *unit); });
}

void MultiFullScreenAd::LoadFirstAd(Unit& first) {
    m_firstAdGate += first.Loaded.Add(this, &MultiFullScreenAd::ContinueAfterFirstAd);
    m_firstAdGate += first.FailedToLoad.Add(this, &MultiFullScreenAd::ContinueAfterFirstAd);
    if (m_traits.logsRequests) Debug("Load request to {0} as first ad!", first.AdUnitId());
    first.Load();

    // With the time-out off, only the unit's own Loaded or FailedToLoad moves things on.
    if (!std::invoke(m_traits.usesFirstAdTimeout, Settings())) return;
    TimeoutManager::CreateContext(m_traits.timeoutContext, std::invoke(m_traits.firstAdTimeout, Settings()));
    TimeoutManager::StartListeningForTimeout(m_traits.timeoutContext, this, [this] {
        Debug("First {0} timeout. Continue...", engine::ToLower(m_traits.name));
        ContinueAfterFirstAd();
    });
}

void MultiFullScreenAd::ContinueAfterFirstAd() {
    Debug("Continue after first ad...");
    // Cleared before Load, which loads the first unit as well: its next result would otherwise
    // lead back here and load everything again.
    m_firstAdGate.Clear();
    TimeoutManager::StopListeningForTimeout(m_traits.timeoutContext, this);
    Load();
}

void MultiFullScreenAd::SelectAdByRevenue() {
    LogAds();
    const bool hasLoadedUnit = IsLoaded();
    Unit* best = nullptr;
    double bestScore = 0;
    for (const auto& unit : m_units) {
        // If the ad counts as loaded, only loaded units compete; if not, all do, so there is still
        // a choice to pass Show on to.
        if (hasLoadedUnit && !unit->IsLoaded()) continue;
        const double score = Score(*unit);
        // The first candidate is taken whatever its score, which may be below zero. On a tie the
        // earlier unit stays, so the fast one beats the main one.
        if (best && score <= bestScore) continue;
        best = unit.get();
        bestScore = score;
    }
    if (!best) {
        Debug("Empty selection, skip");
        return;
    }
    // The clock restarts only when the choice changes; a unit chosen again and again goes on
    // ageing.
    if (best->AdUnitId() != m_lastSwitchedAd) {
        m_lastSwitchedAd = best->AdUnitId();
        m_switchDate = DateTime::Now();
        Debug("{0} switched to at: {1}", best->AdUnitId(), m_switchDate);
    }
    m_selected = best;
    Debug("Current {0} switched to \"{1}\"", engine::ToLower(m_traits.name), best->AdUnitId());
}

double MultiFullScreenAd::Score(const Unit& unit) const {
    const TimeSpan elapsed = unit.AdUnitId() == m_lastSwitchedAd ? DateTime::Now() - m_switchDate : TimeSpan();
    const bool mustYield = std::invoke(m_traits.forceSwitchEnabled, Settings()) &&
                           elapsed.TotalSeconds() >= std::invoke(m_traits.forceSwitchInterval, Settings());
    // With the interval at 60 s, a unit with revenue 0.02 chosen 45 s ago scores 0.02. After 75 s
    // it scores 0.02 - 75 = -74.98 and loses to a loaded rival at 0.01. Once the rival is chosen,
    // the first unit's elapsed time counts as zero, so at the next selection it scores 0.02 again.
    // Without a rival it is still chosen, however low its score.
    const double score = unit.Revenue() - (mustYield ? elapsed.TotalSeconds() : 0);
    Debug("{0} - rev: {1} - time passed: {2} - score: {3}", unit.AdUnitId(), unit.Revenue(), elapsed, score);
    return score;
}

void MultiFullScreenAd::LogAds() const {
    if (m_selected) {
        Debug("Current {0} ad unit is {1}, ecpm: {2}", m_traits.name, m_selected->AdUnitId(), m_selected->Revenue());
    } else {
        Debug("No current {0}!", m_traits.name);
    }
    for (const auto& unit : m_units) Debug("{0} {1}, ecpm: {2}", m_traits.name, unit->AdUnitId(), unit->Revenue());
}

// The traits point at the config's methods and do not hold their values, so a remotely changed
// switch interval counts from the next selection.
MultiInterstitialAd::MultiInterstitialAd(const std::vector<std::string>& adUnitIds)
    : MultiFullScreenAd(
          {
              .makeUnit = &MakeUnit<UnitInterstitialAd>,
              .timeoutContext = "FirstInterstitialTimeoutContext",
              .usesFirstAdTimeout = &Config::UseFirstInterstitialTimeout,
              .firstAdTimeout = &Config::FirstInterstitialTimeout,
              .forceSwitchEnabled = &Config::InterstitialForceSwitchEnabled,
              .forceSwitchInterval = &Config::InterstitialForceSwitchInterval,
              .autoLoadAfterClose = &OrvexConfig::AutoLoadInterstitialAfterClose,
              .tag = "[MULTIINTERAD]",
              .name = "Interstitial",
              .pluralName = "interstitials",
              .logsRequests = true,
          },
          adUnitIds,
          {
              .blocked = "[MULTIINTERAD] Block loading",
              .heldBack = "[MULTIINTERAD] Loading is blocked, will load once unblocked",
              .unblocked = "[MULTIINTERAD] Unblock loading",
              .resumed = "[MULTIINTERAD] Load was requested while blocked, loading now...",
          }) {}

// The time-out context has a name of its own, which keeps this format's first-ad wait apart from
// the interstitial's.
MultiRewardedVideoAd::MultiRewardedVideoAd(const std::vector<std::string>& adUnitIds)
    : MultiFullScreenAd(
          {
              .makeUnit = &MakeUnit<UnitRewardedVideoAd>,
              .timeoutContext = "FirstRewardedVideoTimeoutContext",
              .usesFirstAdTimeout = &Config::UseFirstRewardedVideoTimeout,
              .firstAdTimeout = &Config::FirstRewardedVideoTimeout,
              .forceSwitchEnabled = &Config::RewardedVideoForceSwitchEnabled,
              .forceSwitchInterval = &Config::RewardedVideoForceSwitchInterval,
              .autoLoadAfterClose = &OrvexConfig::AutoLoadRewardedVideoAfterClose,
              .tag = "[MULTIREWARDEDAD]",
              .name = "Rewarded Video",
              .pluralName = "rewarded ads",
          },
          adUnitIds) {}

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
