#pragma once

#include "sdk/ads_applovin/units/MaxAd.h"

namespace ZandrelGames::OrvexModule::Services::Applovin {

/// An ad unit whose view stays on screen. A load creates the view, which MAX then refreshes; showing is independent of
/// loading, and `Shown` and `Hidden` come at once.
class MaxViewAd : public MaxAd<IAdPartialScreen>, public LoadBlock {
public:
    bool IsLoaded() const final { return m_isLoaded; }
    bool IsDestroyed() const final { return m_isDestroyed; }

    void Load() final;
    void Show(const std::string& adTag) override;
    void Hide() override;
    void Destroy() override;

protected:
    explicit MaxViewAd(const MaxAdTraits& traits, std::optional<std::string_view> adUnitId = {})
        : MaxAd(traits, adUnitId), LoadBlock(this) {}

    /// Creates the view and calls `MarkLoading`.
    virtual void StartLoad() = 0;
    virtual void ShowView() { MaxSdk().ShowView(AdUnitId()); }
    void MarkLoading();
    void Handle(const Callback& callback) override;

private:
    bool m_isLoaded = false;
    bool m_isDestroyed = true;
};

/// The medium rectangle, at the centre of the screen.
class MrecAd final : public MaxViewAd {
public:
    MrecAd();

private:
    void StartLoad() override;
};

/// A banner: placed as configured, and sized anew for the network of each ad.
class MaxBannerAd : public MaxViewAd {
public:
    /// Destroys it and stops listening to MAX for good.
    void Dispose();

protected:
    using MaxViewAd::MaxViewAd;

    void CreateBanner();
    /// Hides the view and sets its width: the screen's, but for the one network that takes only fixed widths, whose
    /// banner is widened to at least that share of the screen.
    void AdjustBannerSizeForNetwork(float leastShareOfScreen);
    void LogLayoutSoon() const;
    void Handle(const Callback& callback) override;

private:
    float OffsetTop() const;

    std::string m_networkName;
    float m_dpScreenWidth = 0;
};

/// The bottom tier of the banner stack. There is one for each ad unit, which the tiers above share.
class UnitBannerAd final : public MaxBannerAd {
public:
    static UnitBannerAd& New(std::string_view bannerAdUnitId);

    void Show(const std::string& adTag) override;
    void Hide() override;
    void Destroy() override;

private:
    explicit UnitBannerAd(std::string_view adUnitId);

    void StartLoad() override;
    void ShowView() override;
    void LogCallback(const Callback& callback) const override;
};

/// Stands alone, on the configured banner unit. Its view comes up a moment after each resizing.
class BannerAd final : public MaxBannerAd {
public:
    BannerAd();

private:
    void StartLoad() override;
    void ShowView() override;
    void Handle(const Callback& callback) override;
};

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
