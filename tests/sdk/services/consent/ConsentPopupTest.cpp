/*
 * Opens the consent module's own popup and checks its texts by language and by config, and the way
 * its OK button ends the start. OpenPopup sets up the localization, goes offline and starts the
 * module, which then waits on the popup; the tests read the labels or click from there. The click
 * stores the answer, but the module reports only after the popup has gone.
 */
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "sdk/services/consent/views/DataConsentLocalizedView.h"
#include "sdk/services/consent/views/DetailedConsentView.h"
#include "sdk/services/localization/Parlavo.h"
#include "tests/support/ConsentTest.h"

namespace {

using namespace ZandrelGames::DataUsageConsent;
using Consent = DataUsageConsentManager;
using ZandrelGames::InitializationResult;
using ZandrelGames::Localization::Parlavo;

/// The module's own popup, for a first launch without a consent-management service. Offline, so the area lookup fails
/// at once and the start ends in a failure, once the player has answered.
class ConsentPopupTest : public tests::ConsentTest {
protected:
    void OpenPopup() {
        Parlavo::InjectDefault();
        SetOnline(false);
        // No value means that the start had not ended after one second, which is what an open
        // popup should cause. The localization is injected first, so the popup finds its texts
        // when it is built.
        ASSERT_EQ(Start(Consent::Instance(), 1), std::nullopt);
        m_popup = engine::FindOfType<DetailedConsentView>();
        ASSERT_TRUE(m_popup);
    }

    std::string Label(const engine::Ref<engine::Text>& label) const { return label->GetText(); }

    // Turns false once the popup's object is gone, which is how a test waits for the closing to
    // end.
    engine::Ref<DetailedConsentView> m_popup;
};

TEST_F(ConsentPopupTest, NamesTheGameAndLinksBothDocumentsInEachLanguage) {
    OpenPopup();
    const auto texts = m_popup->Object().GetComponent<DataConsentLocalizedView>();
    EXPECT_EQ(Label(m_popup->thanksForDownloadingText), "Thanks for downloading Backblast!");
    EXPECT_EQ(Label(m_popup->consentText),
              "Backblast uses your data to show ads and improve the game. By going on you accept our "
              R"(<link="privacy"><color=#00C000><b>Privacy Policy</b></color></link> and )"
              R"(<link="terms"><color=#00C000><b>Terms of Service</b></color></link>.)");
    EXPECT_EQ(Label(texts->ConfirmAndPlayText), "OK");

    // The popup stays open through both changes, so the labels have to follow the language on
    // their own. Going back to English shows that the texts are built anew and not patched.
    Parlavo::InvokeLanguageChange("de");
    EXPECT_EQ(Label(m_popup->thanksForDownloadingText), "Danke, dass du Backblast spielst!");
    EXPECT_THAT(Label(m_popup->consentText), testing::StartsWith("Backblast nutzt deine Daten"));
    EXPECT_THAT(Label(m_popup->consentText), testing::HasSubstr("<b>Datenschutzerklärung</b>"));
    Parlavo::InvokeLanguageChange("en");
    EXPECT_EQ(Label(m_popup->thanksForDownloadingText), "Thanks for downloading Backblast!");
}

TEST_F(ConsentPopupTest, TheOlderTextsNameTheCompanyAndTheAge) {
    // Written before the relaunch, so that the popup opened afterwards is built with this setting.
    Override("Config/DataUsageConsentConfig", R"({"UseNativeTexts": false})");
    Relaunch();
    OpenPopup();
    const auto texts = m_popup->Object().GetComponent<DataConsentLocalizedView>();
    EXPECT_THAT(Label(m_popup->consentText), testing::StartsWith("Zandrel Games uses your data"));
    EXPECT_THAT(Label(m_popup->consentText),
                testing::HasSubstr("\n\nI am at least 16 years old and accept the <link="));
    EXPECT_EQ(Label(texts->ConfirmAndPlayText), "Confirm and play");
}

TEST_F(ConsentPopupTest, TheAnswerCountsOnceThePopupHasClosed) {
    OpenPopup();
    std::optional<InitializationResult> result;
    Consent::Instance().WhenReady([&result](InitializationResult reported) { result = reported; });
    m_popup->okButton->OnPointerClick({});
    // The click stores the answer at once, while the result comes only after the closing. A
    // listener is used because it records the moment of the report, which the check in between
    // relies on.
    EXPECT_EQ(tests::StoredConsentAnswer(), UserResponse::Yes);
    EXPECT_FALSE(result) << "the popup is still closing";
    ASSERT_TRUE(RunUntil([this] { return !m_popup; }, 3));
    EXPECT_EQ(result, InitializationResult::FailedToInitialize) << "the area could not be looked up";
    EXPECT_EQ(CountLogged("Dismissed at prompt instantiated at OpenDefaultPopup"), 1);

    // The relaunch keeps the stored Yes and puts the device back online, so the lookup can start
    // and no popup is needed.
    Relaunch();
    EXPECT_EQ(Start(Consent::Instance()), InitializationResult::Initialized) << "online now, and answered before";
    EXPECT_FALSE(engine::FindOfType<DetailedConsentView>());
}

}  // namespace
