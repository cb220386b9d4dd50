#pragma once

#include "sdk/ads_applovin/stacks/MultipleBannerAd.h"

namespace ZandrelGames::OrvexModule::Services::Applovin {

/// The top tier of the banner stack. With a fast banner configured, that one loads first while the other formats wait;
/// once it shows or times out they are released and the rotation takes over. Without one there is only the main unit.
class BusinessBannerAd final : public AdTier<IAdPartialScreen> {
public:
    BusinessBannerAd();

    bool IsDestroyed() const override { return m_current->IsDestroyed(); }

    void Initialize() override;
    void Load() override;
    void Show(const std::string& adTag) override;
    void Hide() override;
    /// Also releases the other formats. Afterwards it raises no more events and brings no banner back by itself.
    void Destroy() override;

private:
    enum class FastPhase { NotBegun, Running, Over };

    IAdPartialScreen* Current() const override { return m_current; }

    void LoadFastBanner();
    void EndFastPhase();
    void OnContinueAfterFastBanner();
    void SwitchToMultiBanner();
    void MultiBannerOnLoadedAfterFastBanner();
    void LoadDefaultBanner();
    void DefaultBannerOnLoadedAfterFastBanner();
    void LogCurrent(std::string_view action) const;

    UnitBannerAd& m_defaultBanner;
    UnitBannerAd& m_fastBanner;
    MultipleBannerAd m_multiBanner;
    IAdPartialScreen* m_current;
    FastPhase m_fastPhase;
    /// The one event that moves it on to its next tier.
    engine::Subscriptions m_awaited;
    std::string m_adTag;
};

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
