/*
 * Rotates one visible banner among several units. The constructor picks a starting unit, and
 * Initialize() starts a coroutine that keeps ranking the loaded units by revenue and moving the
 * selection, either to the best payer or, once that one's time is up, to the one shown longest
 * ago. Show() and the switches display a unit through ShowWithLastTag(), which stamps the time
 * that the rotation measures. m_selected points into m_banners, so that vector must not change
 * after construction.
 */
#include "sdk/ads_applovin/stacks/MultipleBannerAd.h"

#include "sdk/foundation/framework/managers/RoutineManager.h"

namespace ZandrelGames::OrvexModule::Services::Applovin {

MultipleBannerAd::MultipleBannerAd(const std::vector<std::string>& adUnitIds) {
    for (const std::string& id : adUnitIds) {
        UnitBannerAd* unit = &UnitBannerAd::New(id);
        // New() hands out one unit per trimmed id, so "a" and " a " give the same pointer and only
        // the first is listed. Listed twice, a unit would compete with itself.
        if (std::ranges::count(m_banners, unit, &Banner::unit) == 0) m_banners.push_back({unit});
    }
    if (m_banners.empty()) return;
    // Units are shared, so one may be up already, and starting from it lets a later switch hide
    // the right view. This waits for the loop to end because push_back can move the elements.
    const auto showing = std::ranges::find_if(m_banners, [](const Banner& banner) { return banner.unit->IsShowing(); });
    m_selected = showing == m_banners.end() ? &m_banners.front() : &*showing;
}

void MultipleBannerAd::Initialize() {
    Trace("[MULTIBANNERAD] Initialize");
    const DateTime now = DateTime::Now();
    for (Banner& banner : m_banners) {
        banner.unit->Initialize();
        // Restarts every unit's clock, so that the time since construction does not count towards
        // a forced switch.
        banner.lastShown = now;
        RegisterEvents(*banner.unit);
    }
    Nubrel::RoutineExtensions::Start(SelectBannerRoutine());
}

void MultipleBannerAd::Load() {
    if (HoldsBackLoad()) return;
    for (const Banner& banner : m_banners) banner.unit->Load();
}

void MultipleBannerAd::Show(const std::string& adTag) {
    // Kept before anything can return, since a switch made by the poll shows its unit with this
    // tag.
    m_adTag = adTag;
    PreferLoadedBanner();
    if (!m_selected) {
        Trace("[MULTIBANNERAD] No banner selected");
        return;
    }
    Trace("[MULTIBANNERAD] Show selected banner: {0}", m_selected->Id());
    ShowWithLastTag(*m_selected);
}

void MultipleBannerAd::Hide() {
    for (const Banner& banner : m_banners) {
        // A unit's Hide() raises Hidden whether or not it was up, so the others are skipped.
        if (banner.unit->IsShowing()) banner.unit->Hide();
    }
}

void MultipleBannerAd::Destroy() {
    for (const Banner& banner : m_banners) banner.unit->Destroy();
}

void MultipleBannerAd::Dispose() {
    for (const Banner& banner : m_banners) banner.unit->Dispose();
}

engine::Routine MultipleBannerAd::SelectBannerRoutine() {
    Trace("[MULTIBANNERAD] Start select banner routine with initial delay of {0} and poll interval of {1}",
          Settings().BannerInitialPollDelay, Settings().BannerRevenuePollInterval);
    co_await engine::RealSeconds(Settings().BannerInitialPollDelay);
    Trace("[MULTIBANNERAD] Initial select ad call");
    while (true) {
        SelectAdByRevenue();
        Trace("[MULTIBANNERAD] Waiting {0} seconds...", Settings().BannerRevenuePollInterval);
        co_await engine::RealSeconds(Settings().BannerRevenuePollInterval);
        Trace("[MULTIBANNERAD] POLL!");
    }
}

void MultipleBannerAd::PreferLoadedBanner() {
    if (!m_selected || m_selected->unit->IsLoaded()) return;
    const std::vector<Banner*> ranked = RankedByRevenue();
    if (ranked.empty()) return;  // the selected one may yet fill
    // The selected unit is not loaded and so not in the ranking: front() is another one, and the
    // old view has to go before the caller shows it.
    if (m_selected->unit->IsShowing()) m_selected->unit->Hide();
    m_selected = ranked.front();
    Trace(R"([MULTIBANNERAD] Current banner switched to "{0}")", m_selected->Id());
}

void MultipleBannerAd::SelectAdByRevenue() {
    const std::vector<Banner*> ranked = RankedByRevenue();
    LogBanners(ranked);
    if (ranked.empty()) {
        Trace("[MULTIBANNERAD] Empty selection, skip");
    } else if (ranked.front() != m_selected) {
        SwitchTo(*ranked.front());
    } else if (m_selected->SecondsSinceShown() < Settings().BannerForceSwitchInterval) {
        Trace("[MULTIBANNERAD] Current banner selected, skipping...");
    } else {
        ForceSwitch();
    }
}

void MultipleBannerAd::ForceSwitch() {
    Trace(
        "[MULTIBANNERAD] Banner {0} has been shown for over {1}, "
        "forcing switch and selecting the ad that hasn't been shown for the longest time...",
        m_selected->Id(), Settings().BannerForceSwitchInterval);
    // The selected unit is loaded, so min() has at least one element. Of units last shown 300 and
    // 90 seconds ago, the first wins. If only the selected one is loaded it is picked again, and
    // if showing it is hidden and shown anew, which restarts its clock.
    Banner& next = *std::ranges::min(LoadedBanners(), {}, &Banner::lastShown);
    Trace("[MULTIBANNERAD] Banner {0} was last shown {1} seconds ago. Selecting...", next.Id(),
          next.SecondsSinceShown());
    SwitchTo(next);
}

void MultipleBannerAd::SwitchTo(Banner& next) {
    // Read before the hide below changes the answer. If nothing is up, only the selection moves,
    // and the new unit waits for Show().
    const bool wasShowing = IsShowing();
    Trace(R"([MULTIBANNERAD] Banner "{0}" (was showing: {1}) will be switched with "{2}")", m_selected->Id(),
          wasShowing, next.Id());
    if (wasShowing) {
        Trace(R"([MULTIBANNERAD] Hide "{0}" and show "{1}")", m_selected->Id(), next.Id());
        m_selected->unit->Hide();
        ShowWithLastTag(next);
    }
    m_selected = &next;
    Trace(R"([MULTIBANNERAD] Current banner switched to "{0}")", next.Id());
}

void MultipleBannerAd::ShowWithLastTag(Banner& banner) {
    banner.unit->Show(m_adTag);
    banner.lastShown = DateTime::Now();
}

std::vector<MultipleBannerAd::Banner*> MultipleBannerAd::RankedByRevenue() {
    std::vector<Banner*> ranked = LoadedBanners();
    // Revenues of 0.002, 0.005 and 0.005 rank the second unit first, then the third, then the
    // first; an unstable sort could swap the equal two between polls.
    std::ranges::stable_sort(ranked, std::greater(), [](const Banner* banner) { return banner->unit->Revenue(); });
    return ranked;
}

std::vector<MultipleBannerAd::Banner*> MultipleBannerAd::LoadedBanners() {
    std::vector<Banner*> loaded;
    for (Banner& banner : m_banners) {
        if (banner.unit->IsLoaded()) loaded.push_back(&banner);
    }
    return loaded;
}

void MultipleBannerAd::LogBanners(const std::vector<Banner*>& banners) const {
    if (m_selected) {
        Trace("[MULTIBANNERAD] Current banner ad unit is {0}, ecpm: {1}", m_selected->Id(),
              m_selected->unit->Revenue());
    } else {
        Trace("[MULTIBANNERAD] No current banner!");
    }
    for (const Banner* banner : banners) {
        Trace("[MULTIBANNERAD] Banner {0}, ecpm: {1}, seconds since switch: {2}", banner->Id(), banner->unit->Revenue(),
              banner->SecondsSinceShown());
    }
}

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
