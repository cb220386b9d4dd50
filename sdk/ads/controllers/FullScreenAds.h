#pragma once

#include "sdk/ads/controllers/AdController.h"
#include "sdk/foundation/logging/ILog.h"

#include <optional>

namespace ZandrelGames::OrvexModule {

class OrvexConfig;

/// The controller of an ad that covers the screen. Unless told otherwise, it hides the banner for as long.
class FullScreenAdController : public AdController<IAdFullScreen> {
public:
    /// The banner was on screen when the last ad showed.
    bool WillHideBannerOnShown() const { return m_willHideBanner; }
    void SetWillHideBannerOnShown(bool willHide) { m_willHideBanner = willHide; }

protected:
    using AdController::AdController;

    void Wire(IAdFullScreen& ad) override;
    void AfterShown() override;
    void RestoreBanner() const;

    virtual void OnClosed(bool watched) = 0;
    virtual void OnFailedToShow() = 0;

private:
    bool m_willHideBanner = false;
};

/// The controller of an ad that the player did not ask for: its shows are kept apart, also across launches.
class CappedAdController : public FullScreenAdController, public IAdCapHandler {
public:
    /// While it is capped this raises `FailedToShow` and then `Capped`.
    void Show(const std::string& adTag) final { TryShow(adTag); }
    /// False when it was refused with no event to follow: disabled, or already showing.
    bool TryShow(const std::string& adTag);

    engine::DateTime NextShowTime() const final;
    void SetNextShowTime(engine::DateTime time) final;

protected:
    struct Rules {
        std::string_view name;
        std::string_view retryName;
        std::string_view storeKey;
        int OrvexConfig::*firstShowCap;
        int OrvexConfig::*showCap;
        bool OrvexConfig::*autoLoadAfterClose;
        std::string_view autoLoadMessage;
        Utilities::LogLevel cappedLevel;
        std::string_view cappedMessage;
    };

    explicit CappedAdController(const Rules& rules)
        : FullScreenAdController(rules.name, rules.retryName), m_rules(rules) {}

private:
    void Wire(IAdFullScreen& ad) final;
    void OnClosed(bool watched) final;
    void OnFailedToShow() final;
    void CapFor(int seconds) { SetNextShowTime(engine::DateTime::UtcNow().AddSeconds(seconds)); }
    void LogNextShowTime() const;
    bool LoadsAfterClose() const;

    Rules m_rules;
};

class InterstitialAd final : public CappedAdController {
public:
    InterstitialAd();

    RevenueEvents Events() const override;

private:
    IAdFullScreen* Current() const override;
    void CountImpression() override;
};

/// Leaves the banner alone.
class AppOpenAd final : public CappedAdController {
public:
    AppOpenAd();

    RevenueEvents Events() const override;

private:
    IAdFullScreen* Current() const override;
    void AfterShown() override {}
};

/// The answer that a request for a reward is still owed.
class PendingReward {
public:
    bool IsPending() const { return m_callbacks.has_value(); }
    void Begin(engine::Action onSuccess, engine::Action onFailure);
    /// Runs one of the callbacks, if a request is pending. It no longer is by then, so the callback may make the next.
    void Settle(bool earned);
    /// Answers a request that never became pending.
    static void Refuse(const engine::Action& onFailure);

private:
    struct Callbacks {
        engine::Action onSuccess;
        engine::Action onFailure;
    };

    std::optional<Callbacks> m_callbacks;
};

/// The ad that the player asks for. It has no cap, and stays enabled for a player who is free of the others.
class RewardedVideoAd final : public FullScreenAdController {
public:
    RewardedVideoAd() : FullScreenAdController("Rewarded Video", "RewardedVideoAd") {}

    /// Exactly one of the callbacks runs, before `Closed` or `FailedToShow` is raised; either may be empty. While the
    /// controller is disabled or another show is pending, `onFailure` runs inside this call and nothing is raised.
    void Show(engine::Action onSuccess, engine::Action onFailure, const std::string& adTag);
    void Show(const std::string& adTag) override { Show({}, {}, adTag); }
    /// From `Show` until its answer.
    bool IsShowPending() const { return m_reward.IsPending(); }

    RevenueEvents Events() const override;

private:
    IAdFullScreen* Current() const override;
    bool IsRemovedByNoAds() const override { return false; }
    void CountImpression() override;
    void OnClosed(bool watched) override;
    void OnFailedToShow() override;
    void LoadNext();

    PendingReward m_reward;
};

}  // namespace ZandrelGames::OrvexModule
