#pragma once

#include "sdk/ads_applovin/stacks/AdTier.h"
#include "sdk/ads_applovin/units/ViewUnits.h"

#include <vector>

namespace ZandrelGames::OrvexModule::Services::Applovin {

/// Loads several banner units and keeps the loaded one that pays best selected, polling in real time. One that has been
/// up for too long yields to the one that has waited longest. Its state is the selected unit's; its events are of all.
class MultipleBannerAd final : public AdTier<IAdPartialScreen> {
public:
    /// It starts with the first unit that is showing, or else the first.
    explicit MultipleBannerAd(const std::vector<std::string>& adUnitIds);

    bool IsDestroyed() const override { return m_selected && m_selected->unit->IsDestroyed(); }

    /// Starts the polling, which never stops.
    void Initialize() override;
    void Load() override;
    /// Shows the selected unit, or the best paid loaded one while the selected one holds no ad.
    void Show(const std::string& adTag) override;
    void Hide() override;
    void Destroy() override;
    void Dispose();

private:
    struct Banner {
        UnitBannerAd* unit;
        DateTime lastShown = DateTime::Now();

        std::string Id() const { return unit->AdUnitId(); }
        double SecondsSinceShown() const { return (DateTime::Now() - lastShown).TotalSeconds(); }
    };

    IAdPartialScreen* Current() const override { return m_selected ? m_selected->unit : nullptr; }

    engine::Routine SelectBannerRoutine();
    void PreferLoadedBanner();
    void SelectAdByRevenue();
    void ForceSwitch();
    void SwitchTo(Banner& next);
    void ShowWithLastTag(Banner& banner);
    /// The loaded units, the best paid first; a tie goes to the one listed first.
    std::vector<Banner*> RankedByRevenue();
    std::vector<Banner*> LoadedBanners();
    void LogBanners(const std::vector<Banner*>& banners) const;

    std::vector<Banner> m_banners;
    /// Null only when there are no units.
    Banner* m_selected = nullptr;
    std::string m_adTag;
};

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
