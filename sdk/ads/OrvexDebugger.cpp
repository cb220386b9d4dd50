/*
 * Fills the debug panel of the ads module with live rows and test buttons for each format. The
 * required step subscribes to every ad and stores its latest data and revenue in `m_last`; the
 * optional step adds rows that read those entries, the controllers and the configuration whenever
 * their getters run. Each format owns a block of one hundred priorities, and the shared helpers
 * place their rows at fixed offsets within it. The getters keep references to the controllers and
 * to map entries, so both have to stay in place while the panel is in use. The test tag typed into
 * the panel is shared by the show buttons of all formats.
 */
#include "sdk/ads/OrvexDebugger.h"

#include "engine/core/Strings.h"

namespace ZandrelGames::OrvexModule {

namespace {
std::string Listed(const std::vector<int>& numbers) {
    std::vector<std::string> texts;
    for (const int number : numbers) texts.push_back(std::to_string(number));
    return engine::Join(texts, ",");
}
}  // namespace

void OrvexDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    // `AddServiceView` is given the service itself and not a pointer, so the null check has to
    // come before the dereference. With no service registered at this point, the row is left out.
    if (Orvex::Service()) AddServiceView(Orvex::ServiceName(), *Orvex::Service());
    AddRequiredView<bool>("NoAds", &Orvex::NoAds, {}, kFirstPriority + 6);
    KeepLastRecords(Orvex::Banner());
    KeepLastRecords(Orvex::Interstitial());
    KeepLastRecords(Orvex::RewardedVideo());
    KeepLastRecords(Orvex::AppOpen());
    KeepLastRecords(Orvex::Mrec());
}

// The order of these calls does not set the order of the rows, which comes from the priorities:
// the banner's start at 100 and the general ones mostly at 600.
void OrvexDebugger::InitializeOptionalParameters() {
    AddGeneralRows();
    AddBannerRows();
    AddInterstitialRows();
    AddRewardedVideoRows();
    AddAppOpenRows();
    AddMrecRows();
}

void OrvexDebugger::KeepLastRecords(IAd& ad) {
    // `operator[]` creates the entry, and references to elements of a `std::map` survive later
    // insertions. That lets the handlers keep `last` while other ads are added; a container that
    // moves its elements would leave them dangling, and so would erasing an entry.
    LastRecords& last = m_last[&ad];
    ad.AdDataObtained.Add([&last](const AdDataPtr& data) { last.data = data; });
    // The ad data passed along with the revenue is ignored, since the other handler records it.
    // The two halves therefore change independently.
    ad.RevenueDataObtained.Add([&last](const AdDataPtr&, const AdRevenuePtr& revenue) { last.revenue = revenue; });
}

void OrvexDebugger::AddGeneralRows() {
    // The three lambdas work on the one member that the show buttons read, so an edit or a clear
    // takes effect at the next press.
    const auto tag = [this] { return m_testTag; };
    const auto setTag = [this](std::string text) { m_testTag = std::move(text); };
    const auto clearTag = [this] { m_testTag.clear(); };
    AddOptionalButton("OpenDebugMenu", &Orvex::OpenDebugMenu, 1);
    AddOptionalView<std::string>("TestTag", tag, setTag, 600);
    AddOptionalButton("ClearTestTag", clearTag, 601);
    AddRow("FirstSession", 602, &Orvex::FirstSession);
    AddSetting("CumulativeEcpmEvents", 608, &OrvexConfig::CumulativeEcpmEvents);
    AddSetting("MaxEcpmThreshold", 609, &OrvexConfig::MaxEcpmThreshold);
    AddSetting("SendEcpmEventsToAdjust", 611, &OrvexConfig::SendEcpmEventsToAdjust);
    AddSetting("SendAdRevenueEventsToAdjust", 612, &OrvexConfig::SendAdRevenueEventsToAdjust);
    AddSetting("SendEcpmEventsToFirebase", 613, &OrvexConfig::SendEcpmEventsToFirebase);
    AddSetting("SendAdRevenueEventsToFirebase", 614, &OrvexConfig::SendAdRevenueEventsToFirebase);
    AddSetting("OpenMediationDebuggerOnTestDevices", 617, &OrvexConfig::OpenMediationDebuggerOnTestDevices);
}

void OrvexDebugger::AddBannerRows() {
    // `section` lives only for this call, so the helpers capture the ad it refers to and never the
    // section itself. With base 100, the settings take 101 and 102, the state rows 103 to 105, the
    // records 140 to 148, the threshold lists 149 and 150, and the buttons 160 to 163.
    const Section section{Orvex::Banner(), "Banner", 100};
    AddControllerRows("Banner", Orvex::Banner(), section.base);
    AddSetting("AutoLoadBannerAfterInit", 101, &OrvexConfig::AutoLoadBannerAfterInit);
    AddSetting("AutoShowBannerAfterLoad", 102, &OrvexConfig::AutoShowBannerAfterLoad);
    AddStateRows(section, 103);
    AddRecordRows(section);
    AddViewButtons(section, Orvex::Banner());
}

void OrvexDebugger::AddInterstitialRows() {
    const Section section{Orvex::Interstitial(), "Interstitial", 200};
    AddControllerRows("Interstitial", Orvex::Interstitial(), section.base);
    AddSetting("AutoLoadInterstitialAfterInit", 201, &OrvexConfig::AutoLoadInterstitialAfterInit);
    AddSetting("AutoLoadInterstitialAfterClose", 202, &OrvexConfig::AutoLoadInterstitialAfterClose);
    AddSetting("FirstInterstitialShowCap", 203, &OrvexConfig::FirstInterstitialShowCap);
    AddSetting("InterstitialShowCap", 204, &OrvexConfig::InterstitialShowCap);
    // The three state rows take 206 to 208, right below the cap rows, which start at base + 9,
    // here 209. Starting them later would make the priorities overlap.
    AddStateRows(section, 206);
    AddCapRows(section, Orvex::Interstitial());
    AddRecordRows(section);
    AddButtons(section);
}

void OrvexDebugger::AddRewardedVideoRows() {
    const Section section{Orvex::RewardedVideo(), "RewardedVideo", 300};
    AddControllerRows("RewardedVideo", Orvex::RewardedVideo(), section.base);
    AddSetting("AutoLoadRewardedVideoAfterInit", 301, &OrvexConfig::AutoLoadRewardedVideoAfterInit);
    AddSetting("AutoLoadRewardedVideoAfterClose", 302, &OrvexConfig::AutoLoadRewardedVideoAfterClose);
    AddStateRows(section, 303);
    AddRecordRows(section);
    // The rewarded video passes its own action because the default one shows the ad without
    // callbacks, and here the log has to tell a watched video from an aborted one. The tag is read
    // when the button is pressed.
    AddButtons(section, [this] {
        Orvex::RewardedVideo().Show([] { Orvex::Log().Info("Rewarded Video watched"); },
                                    [] { Orvex::Log().Info("Rewarded Video aborted"); }, m_testTag);
    });
}

void OrvexDebugger::AddAppOpenRows() {
    const Section section{Orvex::AppOpen(), "", 400};
    AddControllerRows("AppOpen", Orvex::AppOpen(), section.base);
    AddSetting("AutoLoadAppOpenAfterInit", 402, &OrvexConfig::AutoLoadAppOpenAfterInit);
    AddSetting("AutoLoadAppOpenAfterClose", 403, &OrvexConfig::AutoLoadAppOpenAfterClose);
    AddSetting("FirstAppOpenShowCap", 404, &OrvexConfig::FirstAppOpenShowCap);
    AddSetting("AppOpenShowCap", 405, &OrvexConfig::AppOpenShowCap);
    AddStateRows(section, 406);
    AddCapRows(section, Orvex::AppOpen());
    AddRecordRows(section);
    AddButtons(section);
}

void OrvexDebugger::AddMrecRows() {
    const Section section{Orvex::Mrec(), "Mrec", 500};
    AddControllerRows("Mrec", Orvex::Mrec(), section.base);
    AddSetting("AutoLoadMrecAfterInit", 501, &OrvexConfig::AutoLoadMrecAfterInit);
    AddStateRows(section, 503);
    AddRecordRows(section);
    AddViewButtons(section, Orvex::Mrec());
}

// It takes the controller and not an `IAd`, since it needs the retry count and the event lists.
// The template is defined in this source file, so it can be instantiated only from here. Its two
// list rows at base + 49 and base + 50 follow directly after the record rows.
template <class TAd>
void OrvexDebugger::AddControllerRows(const std::string& format, const AdController<TAd>& controller, int base) {
    AddRow(format + "RetryAttempt", base, [&controller] { return controller.RetryAttempt(); });
    AddRow(format + "EcpmEventThresholds", base + 49,
           [&controller] { return Listed(controller.Events().ecpmThresholds); });
    AddRow(format + "CumulativeRevenueEventThresholds", base + 50,
           [&controller] { return Listed(controller.Events().cumulativeRevenueThresholds); });
}

void OrvexDebugger::AddStateRows(const Section& section, int priority) {
    // The reference is taken out of the section so that the getters bind to the ad, which outlives
    // the caller's local `section`.
    const IAd& ad = section.ad;
    AddRow(section.prefix + "IsLoading", priority, [&ad] { return ad.IsLoading(); });
    AddRow(section.prefix + "IsLoaded", priority + 1, [&ad] { return ad.IsLoaded(); });
    AddRow(section.prefix + "IsShowing", priority + 2, [&ad] { return ad.IsShowing(); });
}

void OrvexDebugger::AddCapRows(const Section& section, const IAdCapHandler& cap) {
    // A cooldown that has run out may be negative, and the row then shows zero: -3.5 becomes 0,
    // while 12.5 stays as it is.
    const auto cooldown = [&cap] { return static_cast<float>(std::max(cap.Cooldown(), 0.0)); };
    AddRow(section.prefix + "IsCapped", section.base + 9, [&cap] { return cap.IsCapped(); });
    AddRow(section.prefix + "Cooldown", section.base + 10, cooldown);
    AddRow(section.prefix + "NextShowTime", section.base + 11, [&cap] { return cap.NextShowTime().ToString(); });
}

void OrvexDebugger::AddRecordRows(const Section& section) {
    // This is the same entry that `KeepLastRecords` fills, as both use the address of the ad as
    // `IAd` for the key.
    const LastRecords& last = m_last[&section.ad];
    int priority = section.base + 40;
    // `record` refers to the pointer inside the map entry, so each getter call sees the latest
    // record without the row being added again. Until the first event the pointer is null and the
    // row is empty text. `std::invoke` reads the chosen member from either record type. Nine rows
    // use base + 40 to base + 48, so a tenth would collide with the threshold lists.
    const auto add = [&](const char* name, const auto& record, auto member) {
        AddRow(section.prefix + name, priority++,
               [&record, member] { return record ? Format("{0}", std::invoke(member, *record)) : std::string(); });
    };
    add("Source", last.data, &AdDTO::Source);
    add("Revenue", last.revenue, &AdRevenueDTO::Revenue);
    add("LoadingDuration", last.data, &AdDTO::LoadingDuration);
    add("WaterfallLatency", last.data, &AdDTO::WaterfallLatency);
    add("Id", last.data, &AdDTO::Id);
    add("Tag", last.data, &AdDTO::Tag);
    add("CreativeId", last.data, &AdDTO::CreativeId);
    add("Ecpm", last.revenue, &AdRevenueDTO::Ecpm);
    add("EcpmInDollar", last.revenue, &AdRevenueDTO::EcpmInDollar);
}

void OrvexDebugger::AddButtons(const Section& section, Action show) {
    IAd& ad = section.ad;
    // The fallback captures the ad and `this`, not a copy of the tag, so it uses the text that
    // stands in the panel at the moment of the press.
    if (!show) show = [this, &ad] { ad.Show(m_testTag); };
    AddOptionalButton(section.prefix + "Load", std::bind_front(&IAd::Load, &ad), section.base + 60);
    AddOptionalButton(section.prefix + "Show", std::move(show), section.base + 61);
}

// `view` must be the same ad as the one in `section`: Load and Show act on the section's ad, Hide
// and Destroy on `view`. It is passed separately because the section knows only the `IAd`
// interface, which does not give access to these two calls here.
void OrvexDebugger::AddViewButtons(const Section& section, IAdPartialScreen& view) {
    AddButtons(section);
    AddOptionalButton(section.prefix + "Hide", std::bind_front(&IAdPartialScreen::Hide, &view), section.base + 62);
    AddOptionalButton(section.prefix + "Destroy", std::bind_front(&IAdPartialScreen::Destroy, &view),
                      section.base + 63);
}

}  // namespace ZandrelGames::OrvexModule
