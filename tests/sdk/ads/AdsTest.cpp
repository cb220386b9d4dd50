/*
 * Gives the ad tests their common steps: opening the formats, starting the modules in order,
 * tapping, showing a video and reading back what happened. Vendor calls and log lines are filtered
 * from what the fixture recorded, while ads on screen are found through the live objects that draw
 * them.
 */
#include "tests/sdk/ads/AdsTest.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "sdk/ads_applovin/ApplovinMediationService.h"
#include "sdk/analytics/AnalyticsHooks.h"
#include "sdk/analytics/Mirabo.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/foundation/inventory/Hollin.h"

namespace tests {

using namespace ZandrelGames;
using OrvexModule::Services::Applovin::ApplovinMediationService;
using OrvexModule::Services::Applovin::ApplovinMediationServiceConfig;

namespace {
/// The active components of that class on objects of that name, under canvases of that name.
template <class T>
std::vector<Ref<T>> FindUnder(std::string_view canvasName, std::string_view objectName) {
    std::vector<Ref<T>> found = engine::FindAllOfType<T>();
    // The root is compared too, since objects under different canvases may share a name such as
    // "Details".
    std::erase_if(found, [&](const Ref<T>& each) {
        return each->Object().Name() != objectName || each->Object().Root().Name() != canvasName;
    });
    return found;
}
}  // namespace

ApplovinMediationServiceConfig& AdsTest::ServiceConfig() {
    return ZGUtility::Config<ApplovinMediationServiceConfig>();
}

void AdsTest::AllowAllFormats() {
    // Changes the live configuration, so it is called before the modules start. The app-open cap
    // is not touched.
    HollinModule::Hollin::Config().StartingItems.clear();
    Config().FirstInterstitialShowCap = Config().InterstitialShowCap = Config().RewardedVideoInterstitialCap = 0;
}

void AdsTest::StartPrerequisites() {
    // The ads service and module are injected between the two analytics hooks; then inventory,
    // consent, remote configuration and analytics start one after another, each needed to succeed
    // before the next.
    InjectAnalyticsBeforeFirstScene();
    ApplovinMediationService::Inject();
    Orvex::Inject();
    InjectAnalyticsAfterFirstScene();
    ASSERT_TRUE(Start(HollinModule::Hollin::Instance()));
    SettleConsent();
    ASSERT_TRUE(Start(SolvaneModule::Solvane::Instance()));
    ASSERT_TRUE(Start(MiraboModule::Mirabo::Instance()));
}

void AdsTest::StartAds() {
    StartPrerequisites();
    ASSERT_EQ(Start(Orvex::Instance()), InitializationResult::Initialized);
    Settle();
}

void AdsTest::Tap(const std::string& objectName) {
    const auto buttons = engine::FindAllOfType<engine::Button>();
    const auto button =
        std::ranges::find_if(buttons, [&](const auto& each) { return each->Object().Name() == objectName; });
    ASSERT_NE(button, buttons.end());
    engine::InputFeed::MovePointer(engine::RectTransform::ScreenRectOf((*button)->Object()).Center());
    // Press and release are both fed before any frame runs; the four frames then let the interface
    // handle them.
    engine::InputFeed::SetKey(engine::Key::Pointer, true);
    engine::InputFeed::SetKey(engine::Key::Pointer, false);
    RunFrames(4);
}

void AdsTest::ShowVideo(const std::string& tag) {
    Orvex::RewardedVideo().Show(Answer(tag + " paid"), Answer(tag + " failed"), tag);
}

Action AdsTest::Answer(std::string text) {
    // The action keeps a pointer to the fixture and must not be called after it is gone.
    return [this, text = std::move(text)] { m_answers.push_back(text); };
}

Texts AdsTest::UnitsOf(std::string_view call) const {
    Texts units;
    for (const Value& each : CallsTo("max", call)) units.push_back(each["adUnitId"].AsString());
    return units;
}

Texts AdsTest::Logged(std::string_view text) const {
    Texts lines;
    for (const LogEntry& entry : m_log) {
        const std::size_t start = entry.text.find(text);
        // Takes the text from the match to the end of its line, once per entry. Without a line
        // break the length is huge and substr stops at the end.
        if (start != std::string::npos) lines.push_back(entry.text.substr(start, entry.text.find('\n', start) - start));
    }
    return lines;
}

bool AdsTest::IsOnScreen(const std::string& canvasName) {
    return !FindUnder<engine::Text>(canvasName, "Details").empty();
}

std::string AdsTest::VisibleBanner() {
    const auto labels = FindUnder<engine::Text>("BannerAd", "Details");
    EXPECT_LE(labels.size(), 1u);
    if (labels.empty()) return {};
    const std::string& label = labels.front()->GetText();
    // The unit is the last word of the label; a label without a space is returned whole, because
    // npos + 1 is 0.
    return label.substr(label.rfind(' ') + 1);
}

}  // namespace tests
