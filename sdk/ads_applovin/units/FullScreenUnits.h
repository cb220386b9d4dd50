#pragma once

#include "sdk/ads_applovin/units/MaxAd.h"

namespace ZandrelGames::OrvexModule::Services::Applovin {

/// A full-screen ad unit. It leaves it to MAX to refuse a show, and neither retries nor reloads by itself.
class MaxFullScreenAd : public MaxAd<IAdFullScreen> {
public:
    /// Asks MAX.
    bool IsLoaded() const final;
    void Load() override;
    void Show(const std::string& adTag) override;

protected:
    using MaxAd::MaxAd;

private:
    void Handle(const Callback& callback) final;

    bool m_watched = false;
};

/// One whose loads can be held back.
class BlockableFullScreenAd : public MaxFullScreenAd, public LoadBlock {
public:
    void Load() override;

protected:
    explicit BlockableFullScreenAd(const MaxAdTraits& traits, std::optional<std::string_view> adUnitId = {},
                                   LoadBlockTexts texts = {})
        : MaxFullScreenAd(traits, adUnitId), LoadBlock(this, std::move(texts)) {}
};

/// The bottom tier of the interstitial stack.
class UnitInterstitialAd final : public BlockableFullScreenAd {
public:
    explicit UnitInterstitialAd(std::string_view adUnitId);

    void Load() override;
    void Show(const std::string& adTag) override;
};

/// The bottom tier of the rewarded stack.
class UnitRewardedVideoAd final : public BlockableFullScreenAd {
public:
    explicit UnitRewardedVideoAd(std::string_view adUnitId);
};

// These three stand alone, on their format's configured ad unit, and take every callback of that format as their own.

class InterstitialAd final : public BlockableFullScreenAd {
public:
    InterstitialAd();
};

class RewardedVideoAd final : public BlockableFullScreenAd {
public:
    RewardedVideoAd();
};

class AppOpenAd final : public MaxFullScreenAd {
public:
    AppOpenAd();

private:
    void FillData(AdDTO& data, const platform::MaxAdInfo& ad) const override;
};

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
