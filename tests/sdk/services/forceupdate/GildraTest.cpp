/*
 * Checks when Gildra asks for an update and how each way of answering its popup affects the
 * module's state. Configure sets the two versions and relaunches, and StartGildra then reports how
 * the start went: Initialized when nothing is asked, no value while a popup holds the start open,
 * or a failure when there is no popup to show. The popup tests go on to press its buttons or the
 * back key and follow the state, the recorded url calls and the life of the popup object.
 */
#include "engine/input/Input.h"
#include "engine/ui/widgets/Button.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/services/forceupdate/Gildra.h"
#include "sdk/services/forceupdate/UpdateRequiredPopup.h"
#include "tests/support/SdkTest.h"

namespace {

using namespace ZandrelGames::GildraModule;
using ZandrelGames::FailureReason;
using ZandrelGames::InitializationResult;

/// Remote configuration is off, so the minimum version is the asset's.
class GildraTest : public tests::SdkTest {
protected:
    GildraTest() { Override("Config/SolvaneConfig", R"({"Enabled": false})"); }

    // The overrides are written before the relaunch so that the next start reads them. Any test
    // that subscribes to the module does so after this call.
    void Configure(std::string_view minimum, std::string_view installed, bool forced = false) {
        Override("Config/GildraConfig",
                 engine::ToJson(engine::ValueMap{{"minimumVersion", std::string(minimum)}, {"forceUpdate", forced}}));
        Override("Config/Application", engine::ToJson(engine::ValueMap{{"version", std::string(installed)}}));
        Relaunch();
    }

    // An empty result means that the start had not finished within the given time, which is what
    // an open popup causes.
    std::optional<InitializationResult> StartGildra(float seconds = 2) {
        Start(ZandrelGames::SolvaneModule::Solvane::Instance());
        return Start(Gildra::Instance(), seconds);
    }

    static engine::Ref<UpdateRequiredPopup> Popup() { return engine::FindOfType<UpdateRequiredPopup>(); }

    // Press and release are both fed in before a frame runs, and the frames that follow let the
    // popup react to them.
    void PressBack() {
        engine::InputFeed::SetKey(engine::Key::Back, true);
        engine::InputFeed::SetKey(engine::Key::Back, false);
        RunFrames(3);
    }
};

TEST_F(GildraTest, AsksOnlyAnOlderInstallToUpdate) {
    // Parts compare as numbers, so 1.10 is above 1.9.9. A part that is absent ranks below a zero:
    // 1.5 is older than 1.5.0, but not the other way round. Text that is not two to four
    // non-negative numbers, such as "2", "two", "1.2.3.4.5" or "1.-1", leads to no question, and
    // the module still initializes.
    const struct {
        const char* minimum;
        const char* installed;
        bool asks;
    } cases[] = {
        {"1.5", "1.4.9", true},     {"1.5", "1.5", false},       {"1.5.0", "1.5", true}, {"1.5", "1.5.0", false},
        {"1.10", "1.9.9", true},    {"2", "1.0", false},         {"two", "1.0", false},  {"1.5", "beta", false},
        {"1.2.3.4", "1.2.3", true}, {"1.2.3.4.5", "1.0", false}, {"1.-1", "1.0", false},
    };
    for (const auto& [minimum, installed, asks] : cases) {
        Configure(minimum, installed);
        const auto result = StartGildra();
        EXPECT_EQ(result, asks ? std::nullopt : std::optional(InitializationResult::Initialized))
            << minimum << " over " << installed;
        EXPECT_EQ(bool(Popup()), asks) << minimum << " over " << installed;
    }
}

TEST_F(GildraTest, ASoftPopupCanBeSkippedOnceOrLeftWithTheBackKey) {
    for (const bool withBackKey : {false, true}) {
        Configure("1.5", "1.4.9");
        int reports = 0;
        // Subscribed before the start so that no report is missed. Calls flagged as init are left
        // out, which leaves the real changes to Initialized.
        Gildra::Instance().State().Subscribe([&reports](bool init, InitializationResult state) {
            if (!init && state == InitializationResult::Initialized) ++reports;
        });
        ASSERT_EQ(StartGildra(), std::nullopt);
        const engine::Ref<UpdateRequiredPopup> popup = Popup();
        EXPECT_FALSE(popup->updateButton->Object().IsActiveSelf());
        popup->updateSoftButton->OnPointerClick({});
        EXPECT_EQ(CallsTo("url", "open").back()["url"], "market://details?id=com.zandrelgames.backblast");
        EXPECT_TRUE(popup) << "the store opens over the popup";

        if (withBackKey) {
            PressBack();
        } else {
            popup->skipVersionButton->OnPointerClick({});
        }
        // A second answer while the popup is still closing must not report again, hence the single
        // report expected below. The popup has to outlive the three frames of PressBack for this
        // click, yet be gone 0.3 seconds later.
        popup->skipVersionButton->OnPointerClick({});
        RunFor(0.3f);
        EXPECT_FALSE(popup);
        EXPECT_EQ(reports, 1) << (withBackKey ? "back key" : "skip");
        EXPECT_TRUE(Gildra::Instance().Ready());
    }
}

TEST_F(GildraTest, AForcedPopupOffersOnlyTheUpdateAndNeverLetsGo) {
    Configure("1.5", "1.4.9", true);
    ASSERT_EQ(StartGildra(), std::nullopt);
    const engine::Ref<UpdateRequiredPopup> popup = Popup();
    EXPECT_TRUE(popup->updateButton->Object().IsActiveSelf());
    EXPECT_FALSE(popup->updateSoftButton->Object().IsActiveSelf());
    EXPECT_FALSE(popup->skipVersionButton->Object().IsActiveSelf());
    // Neither the back key nor the update button may close a forced popup. A minute later it still
    // stands and the module is still initializing, so whatever waits for the module stays blocked.
    PressBack();
    popup->updateButton->OnPointerClick({});
    RunFor(60);
    EXPECT_TRUE(popup);
    EXPECT_EQ(Gildra::Instance().State().Value(), InitializationResult::Initializing);
    EXPECT_EQ(CallsTo("url", "open").size(), 1u);
}

TEST_F(GildraTest, FailsWithoutAPopupToAskWith) {
    // Configure overrides the same asset afterwards with other keys, so this test relies on the
    // null template surviving that second override. The install is outdated on purpose, because a
    // current one would never need the popup.
    Override("Config/GildraConfig", R"({"gildraPopupTemplate": null})");
    Configure("1.5", "1.4.9");
    EXPECT_EQ(StartGildra(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Gildra::Instance().FailureReason(), FailureReason::InvalidConfig);
}

}  // namespace
