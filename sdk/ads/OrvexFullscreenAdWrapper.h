#pragma once

#include "sdk/ads/controllers/FullScreenAds.h"

#include <map>
#include <string>

namespace ZandrelGames::OrvexModule {

/// Serves a request for a rewarded video with an interstitial when that pays more, though only so many times in a row.
class OrvexFullscreenAdWrapper {
public:
    OrvexFullscreenAdWrapper();

    /// The ads module calls this as it starts.
    static void Initialize();
    /// Exactly one of the callbacks runs; either may be empty. An interstitial always earns the reward.
    static void ShowFullscreenAd(engine::Action success, engine::Action fail, const std::string& adTag);

private:
    /// The eCPM of each ad that has loaded and not yet shown, by its record's `UID`.
    using WaitingAds = std::map<std::string, double>;

    void Start();
    void Follow(IAd& ad, std::string_view name, WaitingAds& waiting);
    void Serve(engine::Action success, engine::Action fail, const std::string& adTag);
    bool PicksRewardedVideo() const;
    void ReportRepurpose() const;
    void LogAdInfo(const AdDTO& data) const;

    Utilities::ILog& m_logger;
    WaitingAds m_interstitials;
    WaitingAds m_rewardedVideos;
    /// The request that an interstitial is serving.
    PendingReward m_reward;
    std::int64_t m_interstitialsInARow = 0;
    bool m_initialized = false;
};

}  // namespace ZandrelGames::OrvexModule
