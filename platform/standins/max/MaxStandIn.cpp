/*
 * Plays the ad mediation port with placeholders in place of real ads, letting the answers of the
 * StandIn base decide whether a load or show succeeds. A full-screen ad goes from Load through
 * Fill into m_ready, and Show takes it out again and opens a placeholder. Banners and mrecs bypass
 * m_ready: CreateView makes a view that holds its own ad and asks for another when its refresh is
 * due. Outcomes reach the game through the event of the ad's format in m_callbacks. Region,
 * networks and prices are read from StandInsConfig when needed and not cached here.
 */
#include "platform/standins/max/MaxStandIn.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Screen.h"
#include "platform/device/Reachability.h"
#include "platform/standins/StandIn.h"
#include "platform/standins/StandInsConfig.h"
#include "platform/standins/max/AdViewPlaceholder.h"
#include "platform/standins/max/FullScreenAdPlaceholder.h"

#include <map>
#include <thread>

namespace platform {

namespace {

using engine::Ref;
using engine::Vec2;
using Kind = MaxCallback::Kind;

// Codes handed to listeners in MaxErrorInfo: the first two end a load, the other three a show.
constexpr int kNoFill = 204;
constexpr int kNoNetwork = -1009;
constexpr int kAlreadyShowing = -23;
constexpr int kNotReady = -24;
constexpr int kDisplayFailed = -4205;

// Sizes are in density-independent units, not pixels; FullBannerSize divides by the screen density
// before it compares with them.
constexpr Vec2 kMrecSize{300, 250};
constexpr float kPhoneBannerHeight = 50;
constexpr float kTabletBannerHeight = 90;
constexpr float kTabletWidth = 728;

// Gives the horizontal part of a view's alignment: CenterRight gives 1, BottomLeft gives 0, and a
// position in neither list gives 0.5.
float ColumnOf(MaxBannerPosition position) {
    using enum MaxBannerPosition;
    if (position == TopLeft || position == CenterLeft || position == BottomLeft) return 0;
    return position == TopRight || position == CenterRight || position == BottomRight ? 1 : 0.5f;
}

// Pending answers and placeholder handlers capture `this`, so the instance has to outlive them.
class MaxStandIn final : public Max, private StandIn {
public:
    MaxStandIn() : StandIn("max") {}

    // __func__ is the bare method name, so renaming one of these methods also renames its record.
    void SetVerboseLogging(bool verbose) override { Record(__func__, {{"value", verbose}}); }
    void SetSdkKey(Text key) override { Record(__func__, {{"value", key}}); }
    void SetUserId(Text userId) override { Record(__func__, {{"value", userId}}); }
    void SetIsAgeRestrictedUser(bool restricted) override { Record(__func__, {{"value", restricted}}); }
    void SetMuted(bool muted) override { Record(__func__, {{"value", muted}}); }
    void SetCreativeDebuggerEnabled(bool enabled) override { Record(__func__, {{"value", enabled}}); }
    void SetHasUserConsent(bool consents) override { Record(__func__, {{"value", consents}}); }
    void ShowMediationDebugger() override { Record(__func__); }

    // The port lets its callbacks come on any thread, and this one reports the start from a thread of its own; the
    // frame waits for it, so that replies stay the same from run to run.
    void InitializeSdk(std::function<void(const MaxSdkConfiguration&)> onInitialized) override {
        Record(__func__);
        // __func__ is read out here because inside the lambda it would be "operator()".
        Answer(__func__, [this, onInitialized = std::move(onInitialized)](bool succeeded) {
            // Set before the callback runs, so that a listener that asks IsInitialized sees the
            // new state. A failed start calls back too, with false.
            m_initialized = succeeded;
            const MaxSdkConfiguration configuration{succeeded, IsInEurope() ? "Applies" : "DoesNotApply",
                                                    CountryCode()};
            // The temporary jthread joins in its destructor at the end of this statement, which
            // keeps both captures by reference valid.
            std::jthread([&onInitialized, &configuration] { onInitialized(configuration); });
        });
    }

    std::string Version() const override { return "stand-in"; }
    bool IsInitialized() const override { return m_initialized; }
    std::string CountryCode() const override { return IsInEurope() ? "DE" : "US"; }
    // operator[] makes the event on first use, and map nodes don't move, so the reference stays
    // good while other formats are added.
    engine::Event<const MaxCallback&>& Callbacks(MaxFormat format) override { return m_callbacks[format]; }

    void Load(MaxFormat format, Id id) override {
        Record(CallName("Load", format), {{"adUnitId", id}});
        // One ad is held for each unit, so a second filled load replaces the one that is waiting.
        Answer(CallName("Load", format), [this, format, id](bool succeeded) {
            Fill(format, id, succeeded, [&](const MaxAdInfo& ad) { m_ready[id] = ad; });
        });
    }

    // True from a filled Load until Show takes the ad. Ads that LoadView fills don't count, since
    // they go to their view.
    bool IsReady(Id id) const override { return m_ready.contains(id); }

    void Show(MaxFormat format, Id id, Text placement, Text customData) override {
        Record(CallName("Show", format), {{"adUnitId", id}, {"placement", placement}, {"customData", customData}});
        Answer(CallName("Show", format),
               [this, format, id, placement](bool succeeded) { Display(format, id, placement, succeeded); });
    }

    void CreateBanner(Id id, MaxBannerPosition position) override {
        Record(__func__, {{"adUnitId", id}, {"position", engine::EnumName(position)}});
        CreateView(MaxFormat::Banner, id,
                   {.size = FullBannerSize(), .alignment = {ColumnOf(position), RowOf(position)}});
    }

    void CreateBanner(Id id, Vec2 topLeft) override {
        Record(__func__, {{"adUnitId", id}, {"x", topLeft.x}, {"y", topLeft.y}});
        CreateView(MaxFormat::Banner, id, {.size = FullBannerSize(), .offset = topLeft});
    }

    void CreateMrec(Id id) override {
        Record(__func__, {{"adUnitId", id}});
        // One half on both axes puts it in the middle.
        CreateView(MaxFormat::Mrec, id, {.size = kMrecSize, .alignment = Vec2(0.5f)});
    }

    void SetBannerWidth(Id id, float width) override {
        // The height follows the width: 727 gives 50 and 728 gives 90.
        if (const auto view = Touch(__func__, id, width)) view->frame.size = {width, AdaptiveBannerHeight(width)};
    }

    void SetBannerExtraParameter(Id id, Text key, Text value) override {
        Record(__func__, {{"adUnitId", id}, {"key", key}, {"value", value}});
    }

    void SetBannerBackgroundColor(Id id, engine::Color color) override {
        const engine::ValueList channels{color.r, color.g, color.b, color.a};
        if (const auto view = Touch(__func__, id, channels)) view->SetBackground(color);
    }

    void SetViewCustomData(Id id, Text customData) override { Touch(__func__, id, customData); }

    void SetViewPlacement(Id id, Text placement) override {
        if (const auto view = Touch(__func__, id, placement)) view->placement = placement;
    }

    void ShowView(Id id) override {
        if (const auto view = Touch(__func__, id)) view->SetShown(true);
    }

    void HideView(Id id) override {
        if (const auto view = Touch(__func__, id)) view->SetShown(false);
    }

    void DestroyView(Id id) override {
        // Called for the record alone; RemoveView looks the view up itself.
        Touch(__func__, id);
        RemoveView(id);
    }

    engine::Rect ViewLayout(Id id) const override { return FindView(id) ? FindView(id)->Layout() : engine::Rect{}; }
    float ScreenDensity() const override { return AdViewPlaceholder::Density(); }
    float AdaptiveBannerHeight(float width) const override {
        return width < kTabletWidth ? kPhoneBannerHeight : kTabletBannerHeight;
    }

private:
    static std::string CallName(std::string verb, MaxFormat format) { return verb + engine::EnumName(format); }
    static bool IsInEurope() { return StandInsConfig::Current().region == StandInsConfig::Region::EuropeEconomicArea; }

    void Report(MaxFormat format, Kind kind, const MaxAdInfo& ad) {
        const std::string reward = kind == Kind::ReceivedReward ? "1 reward" : "";
        m_callbacks[format].Raise({.kind = kind, .adUnitId = ad.adUnitId, .ad = ad, .reward = reward});
    }

    // Failures carry the unit id and the error, and leave the ad field at its default.
    void ReportError(MaxFormat format, Kind kind, Id id, MaxErrorInfo error) {
        m_callbacks[format].Raise({.kind = kind, .adUnitId = id, .error = std::move(error)});
    }

    /// Ends a load. `keep` is handed the ad, if there is one, before the callback is raised.
    void Fill(MaxFormat format, Id id, bool succeeded, const std::function<void(const MaxAdInfo&)>& keep) {
        const StandInsConfig& config = StandInsConfig::Current();
        // An empty network list counts as no fill, which also keeps NextAd from taking a remainder
        // by zero.
        const bool hasAd =
            config.adsFill && !config.ads.networks.empty() && !std::ranges::count(config.ads.unfilledUnits, id);
        // The connection is checked first, so being offline gives kNoNetwork even for a unit that
        // would have had no fill.
        if (!Reachability::IsReachable()) return ReportError(format, Kind::LoadFailed, id, {kNoNetwork, "no network"});
        if (!succeeded || !hasAd) return ReportError(format, Kind::LoadFailed, id, {kNoFill, "no fill"});
        const MaxAdInfo ad = NextAd(format, id);
        // Kept before the callback, so that a listener can call IsReady or Show for this unit
        // straight from Loaded.
        keep(ad);
        Report(format, Kind::Loaded, ad);
    }

    // Makes the next ad of a unit, taking the networks in turn. With two networks, the first three
    // fills of unit "a" use networks 0, 1 and 0 and get the creatives "a-1", "a-2" and "a-3".
    MaxAdInfo NextAd(MaxFormat format, Id id) {
        StandInsConfig& config = StandInsConfig::Current();
        const StandInAds& ads = config.ads;
        // A unit not seen before starts at 0. Failed loads don't get this far, so they leave no
        // gap in the numbering.
        const std::size_t serial = m_fills[id]++;
        const auto price = ads.revenueByUnit.find(id);
        // A price listed for the unit wins over the general revenue. The latency is the load delay
        // turned into milliseconds, so 0.25 gives 250.
        return {
            .adUnitId = id,
            .adFormat = std::string(LabelOf(format)),
            .networkName = ads.networks[serial % ads.networks.size()],
            .networkPlacement = id + "-slot",
            .creativeId = engine::Format("{0}-{1}", id, serial + 1),
            .revenue = price == ads.revenueByUnit.end() ? ads.revenue : price->second,
            .waterfallLatencyMillis = std::llround(BehaviourOf(CallName("Load", format)).delay * 1000),
        };
    }

    // The order of the checks decides what becomes of the ready ad. While another ad is on screen,
    // this unit's ad stays ready for a later try. Past that check extract has removed it, so it is
    // spent even when the answer is a failure.
    void Display(MaxFormat format, Id id, Text placement, bool succeeded) {
        const auto fail = [&](MaxErrorInfo error) { ReportError(format, Kind::FailedToDisplay, id, std::move(error)); };
        if (m_onScreen && m_onScreen->IsActiveAndEnabled()) return fail({kAlreadyShowing, "another ad is showing"});
        auto taken = m_ready.extract(id);
        if (!taken) return fail({kNotReady, "no ad is ready"});
        if (!succeeded) return fail({kDisplayFailed, "the stand-in was told to fail"});

        MaxAdInfo ad = std::move(taken.mapped());
        ad.placement = placement;
        m_onScreen = FullScreenAdPlaceholder::Open(format, ad);
        // The handlers hold their own copies of the ad, since the local one is gone by the time
        // they run.
        m_onScreen->Clicked.Add([this, format, ad] { Report(format, Kind::Clicked, ad); });
        // The reward is reported before Hidden, so a listener that settles up on Hidden already
        // knows of it. An ad that was not watched, or of a format other than Rewarded, gives only
        // Hidden.
        m_onScreen->Ended.Add([this, format, ad](bool watched) {
            if (watched && format == MaxFormat::Rewarded) Report(format, Kind::ReceivedReward, ad);
            Report(format, Kind::Hidden, ad);
        });
        Report(format, Kind::Displayed, ad);
        Report(format, Kind::RevenuePaid, ad);
    }

    // A safe area 1080 pixels wide at density 3 gives a width of 360 and a height of 50; one of
    // 2400 pixels gives 800 and 90.
    Vec2 FullBannerSize() const {
        const float width = engine::Screen::SafeArea().width / ScreenDensity();
        return {width, AdaptiveBannerHeight(width)};
    }

    // Replaces a view already under this id. The new one is put in m_views and given its listeners
    // before LoadView runs, because LoadView finds it through the map and the answer may raise its
    // events.
    void CreateView(MaxFormat format, Id id, const AdViewPlaceholder::Frame& frame) {
        RemoveView(id);
        AdViewPlaceholder& view =
            AdViewPlaceholder::Create("Templates/StandIns/" + engine::EnumName(format) + "Ad", frame);
        m_views[id] = view;
        view.Happened.Add([this, format](Kind kind, const MaxAdInfo& ad) { Report(format, kind, ad); });
        view.RefreshDue.Add([this, format, id] { LoadView(format, id); });
        LoadView(format, id);
    }

    void LoadView(MaxFormat format, Id id) {
        // The view is looked up when the load starts, not when the answer comes, so a late answer
        // can't land in a newer view under the same id. If the view is gone by then, nothing is
        // reported. Such a load is answered under the same name as Load but is not recorded.
        Answer(CallName("Load", format), [this, format, id, view = FindView(id)](bool succeeded) {
            if (view) Fill(format, id, succeeded, [&](const MaxAdInfo& ad) { view->SetAd(ad); });
        });
    }

    // The entry stays in m_views, so later lookups count on a Ref testing false once its object is
    // destroyed.
    void RemoveView(Id id) {
        if (const auto view = FindView(id)) engine::DestroyImmediate(view->Object());
    }

    Ref<AdViewPlaceholder> FindView(Id id) const {
        const auto found = m_views.find(id);
        return found == m_views.end() ? Ref<AdViewPlaceholder>() : found->second;
    }

    /// Records a call on a view, and finds the view.
    Ref<AdViewPlaceholder> Touch(std::string_view call, Id id, const engine::Value& value = {}) const {
        engine::ValueMap arguments{{"adUnitId", id}};
        // A call without a value, such as ShowView, is recorded with the unit id alone.
        if (!value.IsNone()) arguments.Set("value", value);
        Record(call, arguments);
        return FindView(id);
    }

    std::map<MaxFormat, engine::Event<const MaxCallback&>> m_callbacks;
    // These three are by ad unit.
    std::map<std::string, MaxAdInfo> m_ready;
    std::map<std::string, Ref<AdViewPlaceholder>> m_views;
    // Filled loads so far, which pick the network and number the creatives.
    std::map<std::string, std::size_t> m_fills;
    // The last full-screen ad opened. It is not cleared when the ad ends; Display asks whether it
    // is still active.
    Ref<FullScreenAdPlaceholder> m_onScreen;
    bool m_initialized = false;
};

}  // namespace

void InstallMaxStandIn() {
    Port<Max>::Install(std::make_unique<MaxStandIn>());
}

void RegisterMaxStandInComponents(engine::ComponentRegistry& registry) {
    // Display opens the first of these and CreateView the second.
    registry.Add<FullScreenAdPlaceholder, AdViewPlaceholder>();
}

}  // namespace platform
