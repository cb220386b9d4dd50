#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/Geometry.h"
#include "platform/ports/Port.h"

#include <cstdint>
#include <string>

namespace platform {

enum class MaxFormat { Banner, Interstitial, Rewarded, AppOpen, Mrec };

enum class MaxBannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// 0 for the top row, 0.5 for the middle one and 1 for the bottom one.
constexpr float RowOf(MaxBannerPosition position) {
    if (position <= MaxBannerPosition::TopRight) return 0;
    return position >= MaxBannerPosition::BottomLeft ? 1 : 0.5f;
}

/// What the SDK calls the format in its reports.
constexpr std::string_view LabelOf(MaxFormat format) {
    constexpr std::string_view kLabels[] = {"BANNER", "INTER", "REWARDED", "APPOPEN", "MREC"};
    return kLabels[static_cast<int>(format)];
}

struct MaxAdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    /// The US dollars that one impression pays.
    double revenue = 0;
    std::int64_t waterfallLatencyMillis = 0;

    std::string ToString() const {
        return engine::Format("{0} ad {1} from {2}, paying {3}", adFormat, creativeId, networkName, revenue);
    }
};

struct MaxErrorInfo {
    int code = 0;
    std::string message;

    std::string ToString() const { return engine::Format("Error {0}: {1}", code, message); }
};

/// Something that happened to an ad unit.
struct MaxCallback {
    enum class Kind {
        Loaded,
        LoadFailed,
        Clicked,
        RevenuePaid,
        // Of full-screen ads. An earned reward comes before `Hidden`.
        Displayed,
        FailedToDisplay,
        ReceivedReward,
        Hidden,
        // Of views.
        Expanded,
        Collapsed,
    };

    Kind kind;
    std::string adUnitId;
    /// Empty after a failed load.
    MaxAdInfo ad;
    /// Set for the two failures.
    MaxErrorInfo error;
    /// Describes what was earned.
    std::string reward;
};

struct MaxSdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string consentDialogState;
    std::string countryCode;
};

/// The ads mediation SDK. Its callbacks may come on any thread. Lengths are in density-independent pixels, from the top
/// left of the screen.
class Max {
public:
    using Id = const std::string&;
    using Text = const std::string&;

    virtual ~Max() = default;

    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetSdkKey(Text key) = 0;
    virtual void SetUserId(Text userId) = 0;
    virtual void InitializeSdk(std::function<void(const MaxSdkConfiguration&)> onInitialized) = 0;

    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void SetHasUserConsent(bool consents) = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual std::string Version() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string CountryCode() const = 0;

    /// Raised for every ad unit of the format.
    virtual engine::Event<const MaxCallback&>& Callbacks(MaxFormat format) = 0;

    // Full-screen ads. A load ends in `Loaded` or `LoadFailed`; a show in `FailedToDisplay`, or `Displayed` and
    // `Hidden`.
    virtual void Load(MaxFormat format, Id adUnitId) = 0;
    virtual bool IsReady(Id adUnitId) const = 0;
    virtual void Show(MaxFormat format, Id adUnitId, Text placement, Text customData) = 0;

    // Views. A new one is hidden and starts loading; it refreshes by itself, with a `Loaded` for each new ad.
    virtual void CreateBanner(Id adUnitId, MaxBannerPosition position) = 0;
    virtual void CreateBanner(Id adUnitId, engine::Vec2 topLeft) = 0;
    /// At the centre of the screen.
    virtual void CreateMrec(Id adUnitId) = 0;
    virtual void SetBannerWidth(Id adUnitId, float width) = 0;
    virtual void SetBannerExtraParameter(Id adUnitId, Text key, Text value) = 0;
    virtual void SetBannerBackgroundColor(Id adUnitId, engine::Color color) = 0;
    virtual void SetViewCustomData(Id adUnitId, Text customData) = 0;
    virtual void SetViewPlacement(Id adUnitId, Text placement) = 0;
    virtual void ShowView(Id adUnitId) = 0;
    virtual void HideView(Id adUnitId) = 0;
    virtual void DestroyView(Id adUnitId) = 0;
    virtual engine::Rect ViewLayout(Id adUnitId) const = 0;

    /// Screen pixels per density-independent pixel.
    virtual float ScreenDensity() const = 0;
    virtual float AdaptiveBannerHeight(float width) const = 0;
};

}  // namespace platform
