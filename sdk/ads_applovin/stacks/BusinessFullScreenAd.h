#pragma once

#include "sdk/ads_applovin/stacks/AdTier.h"

#include <memory>

namespace ZandrelGames::OrvexModule::Services::Applovin {

/// The top tier of a full-screen stack. It forwards to the multi-unit tier when the format's revenue optimisation was
/// on as it was built, and else to the main ad unit. Blocking it does not hold back what that tier loads by itself.
class BusinessFullScreenAd : public AdTier<IAdFullScreen> {
public:
    void Initialize() final;
    void Load() final;
    void Show(const std::string& adTag) final;

protected:
    /// The debug line of each operation.
    struct Texts {
        std::string_view initialize;
        std::string_view load;
        std::string_view show;
    };

    BusinessFullScreenAd(std::unique_ptr<IAdFullScreen> current, const Texts& texts, LoadBlockTexts blockTexts);

private:
    IAdFullScreen* Current() const final { return m_current.get(); }

    std::unique_ptr<IAdFullScreen> m_current;
    Texts m_texts;
};

class BusinessInterstitialAd final : public BusinessFullScreenAd {
public:
    BusinessInterstitialAd();

private:
    void BeforeRelay(AdEvent event) override;
};

class BusinessRewardedVideoAd final : public BusinessFullScreenAd {
public:
    BusinessRewardedVideoAd();
};

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
