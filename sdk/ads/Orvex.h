#pragma once

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"

#include <string>

namespace ZandrelGames::OrvexModule {

/// Without a mediation service there is never an ad to show.
class InterstitialAd {
public:
    void Show(const std::string& /*adTag*/) {}
};

class RewardedVideoAd {
public:
    bool IsLoaded() const { return false; }
    bool IsLoading() const { return false; }
    void Load() {}
    void Show(const engine::Action& /*onSuccess*/, const engine::Action& onFailure, const std::string& /*adTag*/) {
        if (onFailure) onFailure();
    }
};

/// The ads module.
class Orvex {
public:
    static InterstitialAd& Interstitial() { return engine::PerRun<InterstitialAd>::Get(); }
    static RewardedVideoAd& RewardedVideo() { return engine::PerRun<RewardedVideoAd>::Get(); }
    /// False until the module is ready.
    static bool IsTesterDevice() { return false; }
};

}  // namespace ZandrelGames::OrvexModule
