#pragma once

#include "sdk/ads/contract/IAd.h"
#include "sdk/ads/dummy/DummyMediationServiceConfig.h"

#include <string_view>

namespace ZandrelGames::OrvexModule::Services::Dummy {

/// What sets one dummy format apart: its names in the log and its settings.
struct DummyFormat {
    /// In the load lines, "Dummy Rewarded Video Loaded".
    std::string_view loadName;
    /// In the show lines, "Dummy AppOpen Shown".
    std::string_view showName;
    bool DummyMediationServiceConfig::*loads;
    bool DummyMediationServiceConfig::*shows;
    int DummyMediationServiceConfig::*loadDelay;
    /// What `Closed` reports; true when unset.
    bool DummyMediationServiceConfig::*rewards = nullptr;
};

/// An ad that pretends: it loads after the configured delay, as the configuration says, and keeps no records.
template <class TAd>
class DummyAd : public TAd {
public:
    bool Enabled() const override { return true; }
    bool IsLoaded() const override { return m_isLoaded; }
    bool IsLoading() const override { return m_isLoading; }
    bool IsShowing() const override { return m_isShowing; }

    AdDataPtr Data() const final { return nullptr; }
    AdRevenuePtr RevenueData() const final { return nullptr; }
    AdErrorPtr ErrorData() const final { return nullptr; }

    void Initialize() final {}

protected:
    explicit DummyAd(const DummyFormat& format) : m_format(format) {}

    /// Answers the load in a later frame, after the format's delay of real time.
    void FinishLoadLater();
    bool Setting(bool DummyMediationServiceConfig::*flag) const;

    DummyFormat m_format;
    bool m_isLoaded = false;
    bool m_isLoading = false;
    bool m_isShowing = false;

private:
    void FinishLoad();
};

/// An interstitial, rewarded video or app-open ad. A show is answered inside the call, loaded or not, and uses the
/// load up.
class DummyFullScreenAd : public DummyAd<IAdFullScreen> {
public:
    void Load() final;
    void Show(const std::string& adTag) final;

protected:
    using DummyAd::DummyAd;
};

/// A banner or a medium rectangle. Every load starts over, even one during another.
class DummyPartialScreenAd : public DummyAd<IAdPartialScreen> {
public:
    bool IsDestroyed() const final { return m_isDestroyed; }

    void Load() final;
    void Show(const std::string& adTag) final;
    void Hide() final;
    void Destroy() final;

protected:
    using DummyAd::DummyAd;

private:
    bool m_isDestroyed = false;
};

class DummyInterstitialAd final : public DummyFullScreenAd {
public:
    DummyInterstitialAd();
};

class DummyRewardedVideoAd final : public DummyFullScreenAd {
public:
    DummyRewardedVideoAd();
};

class DummyAppOpenAd final : public DummyFullScreenAd {
public:
    DummyAppOpenAd();
};

class DummyBannerAd final : public DummyPartialScreenAd {
public:
    DummyBannerAd();
};

class DummyMrecAd final : public DummyPartialScreenAd {
public:
    DummyMrecAd();
};

}  // namespace ZandrelGames::OrvexModule::Services::Dummy
