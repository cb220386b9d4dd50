/*
 * Drives the ads that MAX draws as views, MRECs and banners, from creation to destruction. Load()
 * passes the block and BeginLoad() and calls the class's StartLoad(), which creates the view and
 * has to call MarkLoading(). Show() goes through ShowView(), which banners override to fit their
 * width to the network that filled them, and a banner that loads while showing is fitted again.
 * The loaded, showing and destroyed flags are kept here from calls and callbacks, and decide which
 * later callbacks still count.
 */
#include "sdk/ads_applovin/units/ViewUnits.h"

#include "engine/core/Screen.h"
#include "engine/core/Strings.h"

#include <map>

namespace ZandrelGames::OrvexModule::Services::Applovin {

using platform::MaxFormat;
using Utilities::LogLevel;

namespace {

constexpr std::string_view kFixedWidthNetwork = "google admob";
// The banner widths are in density-independent pixels, like m_dpScreenWidth.
constexpr float kWideBannerWidth = 780;
constexpr float kNarrowBannerWidth = 320;
constexpr float kLeastShareOfScreen = 0.95f;
/// How long MAX takes to lay a view out.
constexpr float kLayoutSeconds = 0.1f;

constexpr MaxAdTraits kMrec{
    .format = MaxFormat::Mrec,
    .callbackPrefix = "OnMrecAd",
    .invalidIdText = "Mrec ID is invalid",
};

constexpr MaxAdTraits kUnitBanner{
    .format = MaxFormat::Banner,
    .linePrefix = "[UNITBANNERAD] ",
    .callbackPrefix = "OnBannerAd",
    .attemptText = "[UNITBANNERAD] Attempt to initialize banner: {0}",
    .initializingText = "[UNITBANNERAD] Initializing banner: {0}",
    .invalidIdText = "[UNITBANNERAD] Banner ID is invalid ({0})",
    .progressLevel = LogLevel::Info,
    .failureLevel = LogLevel::Info,
};

constexpr MaxAdTraits kBanner{
    .format = MaxFormat::Banner,
    .callbackPrefix = "OnBannerAd",
    .attemptText = "[BANNERAD] Attempt to initialize banner",
    .initializingText = "[BANNERAD] Initializing banner",
    .invalidIdText = "Banner ID is invalid",
};

// Owns the UnitBannerAd objects that New() hands out; callers hold plain references or pointers to
// them.
struct BannerUnits {
    std::map<std::string, std::unique_ptr<UnitBannerAd>> byId;
};

}  // namespace

void MaxViewAd::Load() {
    // The block is tested first, so a held-back load creates no records.
    if (!HoldsBackLoad() && BeginLoad()) StartLoad();
}

void MaxViewAd::Show(const std::string& adTag) {
    // An empty tag leaves the view's earlier placement in force.
    if (!adTag.empty()) MaxSdk().SetViewPlacement(AdUnitId(), adTag);
    ShowView();
    m_isShowing = true;
    Shown.Raise(Data());
}

void MaxViewAd::Hide() {
    MaxSdk().HideView(AdUnitId());
    m_isShowing = false;
    Hidden.Raise();
}

void MaxViewAd::Destroy() {
    MaxSdk().DestroyView(AdUnitId());
    m_isLoaded = m_isLoading = m_isShowing = false;
    // Makes Handle() drop load results that arrive late. MarkLoading() clears it, so a destroyed
    // view can be loaded again.
    m_isDestroyed = true;
    Destroyed.Raise();
}

void MaxViewAd::MarkLoading() {
    m_isLoading = true;
    m_isShowing = m_isDestroyed = false;
    LoadedStatusChanged.Raise();
}

void MaxViewAd::Handle(const Callback& callback) {
    const bool isLoaded = callback.kind == Callback::Kind::Loaded;
    if (isLoaded || callback.kind == Callback::Kind::LoadFailed) {
        if (m_isDestroyed) return;  // it was on its way when the view went
        // Updated before MaxAd::Handle() raises its events, so that handlers see the new state. A
        // failure clears it even if an earlier load had succeeded.
        m_isLoaded = isLoaded;
    }
    MaxAd::Handle(callback);
    if (isLoaded) Data()->StartLoadingTime = DateTime::UtcNow();  // the next refresh is timed from here
}

MrecAd::MrecAd() : MaxViewAd(kMrec) {}

void MrecAd::StartLoad() {
    MaxSdk().CreateMrec(AdUnitId());
    MaxSdk().SetViewCustomData(AdUnitId(), CustomData());
    MarkLoading();
}

void MaxBannerAd::Dispose() {
    Hide();
    Destroy();
    StopListening();
}

void MaxBannerAd::CreateBanner() {
    platform::Max& max = MaxSdk();
    const std::string id = AdUnitId();
    // Pixels to density-independent pixels: 1080 at density 3 gives 360. It comes first because
    // OffsetTop() and later width changes use it.
    m_dpScreenWidth = engine::Screen::SafeArea().width / max.ScreenDensity();
    if (Settings().BannerVerticalOffset() == 0) {
        max.CreateBanner(id, Settings().BannerPlacement());
    } else {
        max.CreateBanner(id, Vec2(0, OffsetTop()));
        // A banner placed by coordinates gets its width set explicitly, to that of the safe area.
        max.SetBannerWidth(id, m_dpScreenWidth);
    }
    if (!Settings().AdaptiveBanner) max.SetBannerExtraParameter(id, "adaptive_banner", "false");
    max.SetBannerBackgroundColor(id, Settings().BannerBackgroundColor);
    max.SetViewCustomData(id, CustomData());
}

float MaxBannerAd::OffsetTop() const {
    const float row = platform::RowOf(Settings().BannerPlacement());
    const auto offset = static_cast<float>(Settings().BannerVerticalOffset());
    const float density = MaxSdk().ScreenDensity();
    if (row == 0) return offset / density;
    if (row < 1) return 0;
    // Measured up from the bottom: a safe area 2400 pixels high, an offset of 150, density 3 and a
    // banner height of 50 give 2250 / 3 - 50 = 700. The offset and the height are in pixels and
    // are divided; the banner's height is not.
    return (engine::Screen::SafeArea().height - offset) / density - MaxSdk().AdaptiveBannerHeight(m_dpScreenWidth);
}

void MaxBannerAd::AdjustBannerSizeForNetwork(float leastShareOfScreen) {
    Log().Info("[UNITBANNERAD] showed banner network name : " + m_networkName);
    float width = m_dpScreenWidth;
    if (engine::EqualsIgnoreCase(m_networkName, kFixedWidthNetwork)) {
        const float fixedWidth = m_dpScreenWidth >= kWideBannerWidth ? kWideBannerWidth : kNarrowBannerWidth;
        // With a share of 0.95, a 360-wide screen gives max(320, 342) = 342, an 800-wide one
        // max(780, 760) = 780. With a share of 0 the fixed width stands. Other networks get the
        // full width.
        width = std::max(fixedWidth, m_dpScreenWidth * leastShareOfScreen);
    }
    // Hides the view in MAX only, leaving IsShowing() and the Hidden event alone, since this is a
    // step of showing. The caller has to show the view again afterwards.
    MaxSdk().HideView(AdUnitId());
    MaxSdk().SetBannerWidth(AdUnitId(), width);
}

void MaxBannerAd::LogLayoutSoon() const {
    // Captures the id, not `this`, so the delayed task does not depend on the banner still
    // existing.
    engine::Scheduler::After(kLayoutSeconds, [id = AdUnitId()] {
        const engine::Rect layout = MaxSdk().ViewLayout(id);
        Trace("[UNITBANNERAD] Banner layout:   x: {0}  y: {1}  width: {2}  height: {3}", layout.x, layout.y,
              layout.width, layout.height);
    });
}

void MaxBannerAd::Handle(const Callback& callback) {
    if (callback.kind == Callback::Kind::Loaded) {
        m_networkName = callback.ad.networkName;
        // The new ad may come from another network and need another width, so the name is stored
        // first. After Destroy() the banner is not showing, and a late load does not bring it
        // back.
        if (IsShowing()) ShowView();
    } else if (callback.kind == Callback::Kind::RevenuePaid) {
        m_revenueData = std::make_shared<AdRevenueDTO>();  // each of a banner's payments has its own record
    }
    MaxViewAd::Handle(callback);
}

UnitBannerAd::UnitBannerAd(std::string_view adUnitId) : MaxBannerAd(kUnitBanner, adUnitId) {}

UnitBannerAd& UnitBannerAd::New(std::string_view bannerAdUnitId) {
    // The key is trimmed like the unit's own id, so differently padded ids share one unit. A first
    // request leaves a null entry, which the next line fills.
    std::unique_ptr<UnitBannerAd>& unit = PerRun<BannerUnits>::Get().byId[std::string(engine::Trim(bannerAdUnitId))];
    if (!unit) unit.reset(new UnitBannerAd(bannerAdUnitId));
    return *unit;
}

void UnitBannerAd::Show(const std::string& adTag) {
    Log().Info("[UNITBANNERAD] Attempt to show banner: " + AdUnitId());
    MaxBannerAd::Show(adTag);
}

void UnitBannerAd::Hide() {
    Log().Info("[UNITBANNERAD] Hide banner: " + AdUnitId());
    MaxBannerAd::Hide();
}

void UnitBannerAd::Destroy() {
    Log().Info("[UNITBANNERAD] Destroy banner: " + AdUnitId());
    MaxBannerAd::Destroy();
}

void UnitBannerAd::StartLoad() {
    // LoadedStatusChanged is raised before the view exists; BannerAd does it in the other order.
    MarkLoading();
    Log().Info("[UNITBANNERAD] Will create and load banner: " + AdUnitId());
    CreateBanner();
    Log().Info("[UNITBANNERAD] Created banner, loading: " + AdUnitId());
}

void UnitBannerAd::ShowView() {
    AdjustBannerSizeForNetwork(kLeastShareOfScreen);
    MaxBannerAd::ShowView();
    LogLayoutSoon();
}

void UnitBannerAd::LogCallback(const Callback& callback) const {
    if (callback.kind == Callback::Kind::Expanded) {
        engine::Log::Info("[UNITBANNERAD] OnBannerAdExpanded: " + callback.adUnitId);
    } else {
        MaxBannerAd::LogCallback(callback);
    }
}

BannerAd::BannerAd() : MaxBannerAd(kBanner) {}

void BannerAd::StartLoad() {
    CreateBanner();
    MarkLoading();
}

void BannerAd::ShowView() {
    AdjustBannerSizeForNetwork(0);
    engine::Scheduler::After(kLayoutSeconds, [this] {
        // Hide() or Destroy() may have come during the delay, and showing now would bring the view
        // back up. Show() sets the flag right after scheduling this, so a normal show passes.
        if (!IsShowing()) return;
        MaxBannerAd::ShowView();
        LogLayoutSoon();
    });
}

void BannerAd::Handle(const Callback& callback) {
    // Built without an id of its own, this ad receives the callbacks of every banner unit,
    // including those of UnitBannerAd. It keeps only those for the id in its record, and none
    // before its first load.
    if (Data() && callback.adUnitId == Data()->Id) MaxBannerAd::Handle(callback);
}

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
