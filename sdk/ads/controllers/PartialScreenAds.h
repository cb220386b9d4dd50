#pragma once

#include "sdk/ads/controllers/AdController.h"

namespace ZandrelGames::OrvexModule {

/// The controller of a view that stays on screen beside the game.
class PartialScreenAdController : public AdController<IAdPartialScreen> {
public:
    bool IsDestroyed() const final { return Current() && Current()->IsDestroyed(); }

    void Show(const std::string& adTag = {}) final;
    void Hide() final;
    /// Works even while it is disabled.
    void Destroy() final;

protected:
    using AdController::AdController;

private:
    void Wire(IAdPartialScreen& ad) final;
};

/// Shows itself after each load, if so configured.
class BannerAd final : public PartialScreenAdController {
public:
    BannerAd() : PartialScreenAdController("Banner", "BannerAd") {}

    RevenueEvents Events() const override;

private:
    IAdPartialScreen* Current() const override;
    void AfterLoaded() override;
    void CountImpression() override;
};

/// The medium rectangle.
class MrecAd final : public PartialScreenAdController {
public:
    MrecAd() : PartialScreenAdController("Mrec", "MrecAd") {}

    RevenueEvents Events() const override;

private:
    IAdPartialScreen* Current() const override;
};

}  // namespace ZandrelGames::OrvexModule
