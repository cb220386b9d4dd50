/*
 * Decides, for each request for a rewarded video, whether to show that video or an interstitial in
 * its place, by comparing what the waiting ads pay. Ad events keep two maps with the eCPM of ads
 * that have loaded and not yet shown. A request reads these maps, picks a format, and either
 * passes its callbacks to the rewarded video or leaves them in m_reward until the interstitial
 * closes or fails. Start has to run first, or requests go to the rewarded video.
 */
#include "sdk/ads/OrvexFullscreenAdWrapper.h"

#include "sdk/ads/Orvex.h"
#include "sdk/analytics/Mirabo.h"

namespace ZandrelGames::OrvexModule {

namespace {
// Zero for an empty map, so a format with nothing waiting counts as paying nothing.
double BestEcpm(const std::map<std::string, double>& waiting) {
    double best = 0;
    for (const auto& [uid, ecpm] : waiting) best = std::max(best, ecpm);
    return best;
}
}  // namespace

OrvexFullscreenAdWrapper::OrvexFullscreenAdWrapper() : m_logger(LogManager::GetLogger("Orvex-FullscreenAdWrapper")) {}

void OrvexFullscreenAdWrapper::Initialize() {
    PerRun<OrvexFullscreenAdWrapper>::Get().Start();
}

void OrvexFullscreenAdWrapper::ShowFullscreenAd(Action success, Action fail, const std::string& adTag) {
    PerRun<OrvexFullscreenAdWrapper>::Get().Serve(std::move(success), std::move(fail), adTag);
}

// While the config switch is off, no listener is added and m_initialized stays false, which is
// what sends Serve to its fallback. Each call adds the listeners again, so it belongs once at
// startup.
void OrvexFullscreenAdWrapper::Start() {
    if (!Orvex::Config().FullscreenAdWrapperEnabled) {
        m_logger.Info(
            "Not initializing OrvexFullscreenAdWrapper because it is disabled in the config. "
            "Requests will fallback to rewarded video...");
        return;
    }
    m_initialized = true;
    Follow(Orvex::Interstitial(), "Interstitial", m_interstitials);
    Follow(Orvex::RewardedVideo(), "Rewarded Video", m_rewardedVideos);
    Orvex::Interstitial().Closed.Add([this](bool) { m_reward.Settle(true); });
    Orvex::Interstitial().FailedToShow.Add([this] { m_reward.Settle(false); });
}

// Both listeners hold a reference to `waiting`, so it must live as long as the ad's events can
// fire, as the two member maps do.
void OrvexFullscreenAdWrapper::Follow(IAd& ad, std::string_view name, WaitingAds& waiting) {
    ad.AdDataObtained.Add([this, &waiting](const AdDataPtr& data) {
        LogAdInfo(*data);
        waiting[data->UID] = data->Ecpm;
    });
    ad.Shown.Add([this, name, &waiting](const AdDataPtr& data) {
        // Without a record there is no UID to erase.
        if (!data) return;
        m_logger.DebugFormat("{0} {1} was shown by Orvex. Removing from dictionary.", name, data->UID);
        waiting.erase(data->UID);
    });
}

void OrvexFullscreenAdWrapper::Serve(Action success, Action fail, const std::string& adTag) {
    if (!m_initialized) {
        m_logger.Error(
            "Attempted to use ApplovinFullscreenAd ad when not initialized. Falling back to rewarded video.");
        Orvex::RewardedVideo().Show(std::move(success), std::move(fail), adTag);
    } else if (m_reward.IsPending() || Orvex::RewardedVideo().IsShowPending()) {
        // m_reward holds one request at a time, so a new one is refused while either format has
        // one pending.
        PendingReward::Refuse(fail);
    } else if (PicksRewardedVideo()) {
        m_interstitialsInARow = 0;
        Orvex::RewardedVideo().Show(std::move(success), std::move(fail), adTag);
    } else {
        // Begin comes before TryShow so that a Closed or FailedToShow event finds the callbacks in
        // place.
        m_reward.Begin(std::move(success), std::move(fail));
        ++m_interstitialsInARow;
        ReportRepurpose();
        if (!Orvex::Interstitial().TryShow(adTag)) m_reward.Settle(false);
    }
}

bool OrvexFullscreenAdWrapper::PicksRewardedVideo() const {
    const bool hasVideo = Orvex::RewardedVideo().IsLoaded();
    const bool hasInterstitial = Orvex::Interstitial().IsLoaded();
    // A tie goes to the video: 500 against 500 cents gives true, and so do two empty maps.
    const bool paysMore = BestEcpm(m_rewardedVideos) >= BestEcpm(m_interstitials);
    // With a limit of 3, three interstitials in a row make the fourth request due for a video. If
    // no video is loaded then, the count keeps rising and the video stays due.
    const bool isDue = m_interstitialsInARow >= Orvex::Config().FullscreenAdWrapperIntersBeforeForcedRewarded;
    const bool picksVideo = hasVideo && (paysMore || isDue || !hasInterstitial);

    const std::string_view reason = paysMore || isDue
                                        ? "it has higher revenue or Interstitial for Rewarded count exceeded"
                                        : "Interstitial is not loaded";
    m_logger.DebugFormat(
        "Request Context:\n"
        "  Rewarded Video Loaded: {0}\n"
        "  Interstitial Loaded: {1}\n"
        "  Rewarded Revenue Higher: {2}\n"
        "  Interstitial For Rewarded Count Exceeded: {3}\n"
        "  Decision: Pick {4}.\n",
        hasVideo, hasInterstitial, paysMore, isDue,
        picksVideo ? Format("Rewarded because {0}", reason) : "Interstitial");
    return picksVideo;
}

// Serve calls this before the show, while the interstitial is still in its map, so its eCPM is
// part of the reported figure.
void OrvexFullscreenAdWrapper::ReportRepurpose() const {
    auto* firebase = MiraboModule::Mirabo::Service<MiraboModule::IFirebaseAnalyticsService>();
    if (!firebase) return;
    firebase->SendCustom("ad_format_repurpose", {{"request_format", "rewarded_video"},
                                                 {"displayed_format", "interstitial"},
                                                 {"ecpm_interstitial", BestEcpm(m_interstitials)},
                                                 {"ecpm_rewardedVideo", BestEcpm(m_rewardedVideos)},
                                                 {"rewarded_video_loaded", Orvex::RewardedVideo().IsLoaded()}});
}

void OrvexFullscreenAdWrapper::LogAdInfo(const AdDTO& data) const {
    m_logger.DebugFormat(
        "Ad Data - {0}:\n"
        "  Creative ID: {1}\n"
        "  Ecpm: {2}\n"
        "  Start Loading Time: {3}\n"
        "  End Loading Time: {4}\n"
        "  Ad Format: {5}\n",
        data.UID, data.CreativeId, data.Ecpm, data.StartLoadingTime, data.EndLoadingTime, data.Format);
}

}  // namespace ZandrelGames::OrvexModule
