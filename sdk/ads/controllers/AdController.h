#pragma once

#include "sdk/ads/contract/ForwardingAd.h"

#include <string_view>

namespace ZandrelGames::OrvexModule {

struct RevenueEvents;

/// What the five formats' controllers share. Each stands for the mediation service's ad of its format, and adds the
/// enable rule, the guards, retries with back-off and analytics. A refused operation logs why and does nothing, and a
/// listener that fails is logged.
template <class TAd>
class AdController : public ForwardingAd<TAd>, public IAdLoadRetryHandler {
public:
    /// The module is ready, the service's ad can work, and the player is not free of this format.
    bool Enabled() const final;
    /// Whether it follows the service's ad. One that was disabled when the module started never does.
    bool IsWired() const { return m_wired; }

    void Initialize() final;
    void Load() final;

    int RetryAttempt() const final { return m_retryAttempt; }
    void SetRetryAttempt(int attempt) final { m_retryAttempt = attempt; }

    virtual RevenueEvents Events() const = 0;

protected:
    /// Both names are for the log.
    AdController(std::string_view name, std::string_view retryName) : m_name(name), m_retryName(retryName) {}

    /// Subscribes to the service's ad. An override calls this first.
    virtual void Wire(TAd& ad);
    virtual bool IsRemovedByNoAds() const { return true; }
    virtual void AfterLoaded() {}
    virtual void AfterShown() {}
    virtual void CountImpression() {}

    /// Logs that the format is in `state` when `condition` holds, and returns `condition`.
    bool Refuses(bool condition, std::string_view state) const;
    bool RefusesAsDisabled() const { return Refuses(!m_wired || !Enabled(), "disabled"); }
    bool RefusesToShow() const { return RefusesAsDisabled() || Refuses(this->IsShowing(), "already showing"); }

private:
    void OnLoaded();
    void OnFailedToLoad();
    void OnShown(const AdDataPtr& data);
    void OnAdData(const AdDataPtr& data);
    void OnErrorData(const AdDataPtr& data, const AdErrorPtr& error);
    void OnRevenueData(const AdDataPtr& data, const AdRevenuePtr& revenue);

    std::string_view m_name;
    std::string_view m_retryName;
    int m_retryAttempt = 0;
    bool m_wired = false;
};

extern template class AdController<IAdFullScreen>;
extern template class AdController<IAdPartialScreen>;

}  // namespace ZandrelGames::OrvexModule
