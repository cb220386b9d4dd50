/*
 * Loads and shows interstitial, rewarded and app-open ads through MAX, one object per ad unit. A
 * load passes the optional block, then BeginLoad(), and then goes to MAX; the outcome comes back
 * later through Handle(), which lets MaxAd deal with load, click and revenue callbacks before it
 * turns the display ones into events. The concrete classes differ mainly in their traits, their
 * logging and whether they have an id of their own.
 */
#include "sdk/ads_applovin/units/FullScreenUnits.h"

#include "engine/core/Strings.h"

namespace ZandrelGames::OrvexModule::Services::Applovin {

using platform::MaxFormat;

namespace {

// MaxAd keeps a reference to its traits, not a copy, so they must outlive every ad; as
// namespace-scope constants they do.
constexpr MaxAdTraits kUnitInterstitial{
    .format = MaxFormat::Interstitial,
    .linePrefix = "[UNITINTERAD] ",
    .callbackPrefix = "OnInterstitial",
    .attemptText = "[UNITINTERSTITIALAD] Attempt to initialize ad: {0}",
    .initializingText = "[UNITINTERSTITIALAD] Initializing ad: {0}",
    .invalidIdText = "[UNITINTERAD] Interstitial ID is invalid",
};

constexpr MaxAdTraits kUnitRewardedVideo{
    .format = MaxFormat::Rewarded,
    .callbackPrefix = "OnRewardedAd",
    .attemptText = "[UNITREWARDEDAD] Attempt to initialize ad: {0}",
    .initializingText = "[UNITREWARDEDAD] Initializing ad: {0}",
    .invalidIdText = "Rewarded Video ID is invalid",
};

constexpr MaxAdTraits kInterstitial{
    .format = MaxFormat::Interstitial,
    .callbackPrefix = "OnInterstitial",
    .attemptText = "[INTERSTITIALAD] Attempt to initialize ad",
    .initializingText = "[INTERSTITIALAD] Initializing ad",
    .invalidIdText = "Interstitial ID is invalid",
};

constexpr MaxAdTraits kRewardedVideo{
    .format = MaxFormat::Rewarded,
    .callbackPrefix = "OnRewardedAd",
    .attemptText = "[REWARDEDAD] Attempt to initialize ad",
    .initializingText = "[REWARDEDAD] Initializing ad",
    .invalidIdText = "Rewarded Video ID is invalid",
};

constexpr MaxAdTraits kAppOpen{
    .format = MaxFormat::AppOpen,
    .callbackPrefix = "OnAppOpenAd",
    .invalidIdText = "App Open ID is invalid",
};

LoadBlockTexts UnitInterstitialBlockTexts(std::string_view id) {
    return {.blocked = Format("[UNITINTERAD] Block loading {0}", id),
            .heldBack = Format("[UNITINTERAD] Load blocked for {0}", id),
            .unblocked = Format("[UNITINTERAD] Unblock loading {0}", id)};
}

}  // namespace

// The order matters: MAX is asked about readiness only once there is an id and the SDK is
// initialized. Until then the answer is false.
bool MaxFullScreenAd::IsLoaded() const {
    return Enabled() && MaxSdk().IsInitialized() && MaxSdk().IsReady(AdUnitId());
}

void MaxFullScreenAd::Load() {
    if (!BeginLoad()) return;
    MaxSdk().Load(AdFormat(), AdUnitId());
    LoadedStatusChanged.Raise();
    m_isLoading = true;
}

void MaxFullScreenAd::Show(const std::string& adTag) {
    // Drops a reward left from an earlier show, so that it cannot count for this one. m_isShowing
    // waits for the Displayed callback, as MAX may refuse the show.
    m_watched = false;
    MaxSdk().Show(AdFormat(), AdUnitId(), adTag, CustomData());
}

void MaxFullScreenAd::Handle(const Callback& callback) {
    MaxAd::Handle(callback);
    switch (callback.kind) {
        case Callback::Kind::Displayed:
            m_isShowing = true;
            Shown.Raise(Data());
            break;
        case Callback::Kind::FailedToDisplay:
            m_isShowing = false;
            FailedToShow.Raise();
            ReportError(AdOpError::Display, callback.error);
            break;
        case Callback::Kind::ReceivedReward: m_watched = true; break;
        case Callback::Kind::Hidden:
            m_isShowing = false;
            // A rewarded ad closes with true only if ReceivedReward came before Hidden; Hidden
            // alone gives false. The other formats give true. The exchange also clears the flag
            // for the next show.
            Closed.Raise(std::exchange(m_watched, false) || AdFormat() != MaxFormat::Rewarded);
            break;
        default: break;
    }
}

void BlockableFullScreenAd::Load() {
    if (!HoldsBackLoad()) MaxFullScreenAd::Load();
}

// The texts are built from a trimmed id because MaxAd trims its own copy, so the block's log lines
// name the same id as the others.
UnitInterstitialAd::UnitInterstitialAd(std::string_view adUnitId)
    : BlockableFullScreenAd(kUnitInterstitial, adUnitId, UnitInterstitialBlockTexts(engine::Trim(adUnitId))) {}

void UnitInterstitialAd::Load() {
    Trace("[UNITINTERAD] Load requested for {0}", AdUnitId());
    // Tested here as well as in the base class, so that a blocked request does not log that a load
    // is starting.
    if (HoldsBackLoad()) return;
    if (IsLoaded() || IsLoading()) {
        Trace("[UNITINTERAD] IsLoading: {0}, IsLoaded: {1} {2}", IsLoading(), IsLoaded(), AdUnitId());
    } else if (Enabled()) {
        Trace("[UNITINTERAD] Starting load for {0}", AdUnitId());
    }
    // Reached in each remaining case, since the branches above only log. BeginLoad() makes the
    // decision, and reports a missing id.
    BlockableFullScreenAd::Load();
}

void UnitInterstitialAd::Show(const std::string& adTag) {
    Trace("[UNITINTERAD] Request interstitial show: {0}", AdUnitId());
    MaxFullScreenAd::Show(adTag);
}

UnitRewardedVideoAd::UnitRewardedVideoAd(std::string_view adUnitId)
    : BlockableFullScreenAd(kUnitRewardedVideo, adUnitId) {}

InterstitialAd::InterstitialAd() : BlockableFullScreenAd(kInterstitial) {}

RewardedVideoAd::RewardedVideoAd() : BlockableFullScreenAd(kRewardedVideo) {}

AppOpenAd::AppOpenAd() : MaxFullScreenAd(kAppOpen) {}

void AppOpenAd::FillData(AdDTO& data, const platform::MaxAdInfo& ad) const {
    // The base call comes first because it fills NetworkPlacement, which would undo the clearing.
    MaxFullScreenAd::FillData(data, ad);
    data.NetworkPlacement.clear();  // this format does not report it
}

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
