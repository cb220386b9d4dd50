/*
 * Checks where PrivacyPolicy gets its two texts and how it shows them, against a local server that
 * plays the document sources. The fixture's configuration points both sources at that server and
 * sets its own fallback texts. A changed configuration needs a Relaunch before it counts, and
 * replies have to be served before the module starts to fetch. The later tests cover the popup
 * with its back key, the web page mode, and the rules by which addresses and server answers are
 * judged.
 */
#include "engine/input/Input.h"
#include "engine/ui/widgets/Button.h"
#include "platform/device/Http.h"
#include "sdk/foundation/framework/managers/GlobalEventsManager.h"
#include "sdk/services/privacy/PrivacyPolicy.h"
#include "sdk/services/privacy/PrivacyPolicyView.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SdkTest.h"

namespace {

using namespace ZandrelGames::PrivacyPolicyPopup;
using ZandrelGames::FailureReason;
using ZandrelGames::InitializationResult;
using ZandrelGames::Nubrel::GlobalEventsManager;

constexpr std::string_view kConfiguredPolicy = "The policy that ships with the game.";
constexpr std::string_view kConfiguredTerms = "The terms that ship with the game.";

class PrivacyPolicyTest : public tests::SdkTest {
protected:
    // Members are built before the constructor's body runs, so the server can already name its
    // addresses here.
    PrivacyPolicyTest() { Configure(m_server.Url("/policy.md"), m_server.Url("/terms.md")); }

    // Only changes the settings for the next launch; a test that calls it while the application
    // runs has to relaunch.
    void Configure(const std::string& policySource, const std::string& termsSource,
                   std::string_view mode = "InGamePopup") {
        Override(
            "Config/PrivacyPolicyConfig",
            engine::ToJson(engine::ValueMap{{"Mode", std::string(mode)},
                                            {"privacyPolicyTextFetchURL", engine::ValueMap{{"url", policySource}}},
                                            {"termsAndConditionsTextFetchURL", engine::ValueMap{{"url", termsSource}}},
                                            {"privacyPolicyText", std::string(kConfiguredPolicy)},
                                            {"termsAndConditionsText", std::string(kConfiguredTerms)}}));
    }

    // Press and release are both fed before a frame runs, then three frames give the popup time to
    // react.
    void PressBack() {
        engine::InputFeed::SetKey(engine::Key::Back, true);
        engine::InputFeed::SetKey(engine::Key::Back, false);
        RunFrames(3);
    }

    static std::vector<engine::Ref<PrivacyPolicyView>> OpenPopups() {
        return engine::FindAllOfType<PrivacyPolicyView>();
    }

    tests::LoopbackServer m_server;
};

TEST_F(PrivacyPolicyTest, KeepsWhatEachSourceAnswersAndTheConfiguredTextOtherwise) {
    // A missing page, a server error and a blank document all leave the configured text in place.
    // The start still succeeds, and the terms are fetched regardless of what happened to the
    // policy.
    const struct {
        tests::LoopbackServer::Reply reply;
        std::string_view policy;
    } cases[] = {
        {{"# Fetched policy"}, "# Fetched policy"},
        {{"# Moved", 404}, kConfiguredPolicy},
        {{"oops", 500}, kConfiguredPolicy},
        {{" \n"}, kConfiguredPolicy},
    };
    // The server belongs to the fixture, so this reply stays in place through the relaunches
    // below.
    m_server.Serve("/terms.md", {"# Fetched terms"});
    for (const auto& [reply, policy] : cases) {
        Relaunch();
        m_server.Serve("/policy.md", reply);
        EXPECT_EQ(Start(PrivacyPolicy::Instance()), InitializationResult::Initialized) << reply.body;
        EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(), policy) << reply.status << " " << reply.body;
        EXPECT_EQ(PrivacyPolicy::TermsAndConditionsText(), "# Fetched terms");
    }
    // The log is kept across launches, so this adds up the three cases that fell back to the
    // configured text.
    EXPECT_EQ(CountLogged("Privacy Policy couldn't be fetched"), 3);
}

TEST_F(PrivacyPolicyTest, GivesUpAfterItsTimeOutButKeepsWhatCameBefore) {
    // Release takes no path, so the document that must stay unanswered gets a server of its own,
    // which is never released.
    tests::LoopbackServer silent;
    Configure(m_server.Url("/policy.md"), silent.Url("/terms.md"));
    Relaunch();
    m_server.Serve("/policy.md", {.body = "# Fetched policy", .held = true});
    silent.Serve("/terms.md", {.body = "# Never seen", .held = true});
    // The callback shares ownership of the result, so it has a valid place to write even if it
    // runs after the test body has returned.
    const auto result = std::make_shared<std::optional<InitializationResult>>();
    PrivacyPolicy::Instance().Initialize();
    PrivacyPolicy::Instance().WhenReady([result](InitializationResult reported) { *result = reported; });
    RunFor(1);
    m_server.Release();
    // Brings the wait to 2.4 seconds with no report yet; the next 0.2 bring it to 2.6, and the
    // time-out has to fall between the two.
    RunFor(1.4f);
    EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(), "# Fetched policy");
    EXPECT_FALSE(result->has_value());
    RunFor(0.2f);
    EXPECT_EQ(*result, InitializationResult::FailedToInitialize);
    // The start fails as a whole, yet the policy that arrived in time is kept and only the terms
    // fall back to the configured text.
    EXPECT_EQ(PrivacyPolicy::Instance().FailureReason(), FailureReason::Timeout);
    EXPECT_EQ(PrivacyPolicy::TermsAndConditionsText(), kConfiguredTerms);
}

TEST_F(PrivacyPolicyTest, UsesTheConfiguredTextsWithoutSources) {
    // An empty address and a blank one are both treated as no source: each text falls back,
    // nothing is requested, and the start succeeds.
    Configure("", " ");
    Relaunch();
    EXPECT_EQ(Start(PrivacyPolicy::Instance()), InitializationResult::Initialized);
    EXPECT_EQ(CountLogged("Privacy Policy URL is invalid, using default text"), 1);
    EXPECT_EQ(CountLogged("Terms and conditions URL is invalid, using default text"), 1);
    EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(PrivacyPolicyTest, OpensWebPagesInThatMode) {
    Override("Config/PrivacyPolicyConfig",
             R"({"Mode": "OpenWebpage", "privacyPolicyText": "", "termsAndConditionsText": "",
        "privacyPolicyURL": {"url": "https://example.org/privacy"}, "termsAndConditionsURL": {"url": "file:///etc/passwd"}})");
    Relaunch();
    // The start is given no time to wait, since in this mode it has nothing to fetch.
    EXPECT_EQ(Start(PrivacyPolicy::Instance(), 0), InitializationResult::Initialized);
    // The configured texts are empty, so built-in placeholder texts take their place.
    EXPECT_THAT(PrivacyPolicy::PrivacyPolicyText(),
                testing::StartsWith("WARNING: YOU ARE IN OFFLINE MODE AND\nNO PRIVACY"));
    EXPECT_THAT(PrivacyPolicy::TermsAndConditionsText(), testing::HasSubstr("PLEASE ENTER TC TEXT"));
    PrivacyPolicy::DisplayPrivacyPolicy();
    PrivacyPolicy::DisplayTermsAndConditions();
    const auto opened = CallsTo("url", "open");
    ASSERT_EQ(opened.size(), 1u) << "a local file is no web page";
    EXPECT_EQ(opened[0]["url"], "https://example.org/privacy");
    EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(PrivacyPolicyTest, ThePopupShowsTheDocumentAndClosesOnceOnTheBackKey) {
    m_server.Serve("/policy.md", {"# Fetched policy"});
    m_server.Serve("/terms.md", {"# Fetched terms"});
    ASSERT_EQ(Start(PrivacyPolicy::Instance()), InitializationResult::Initialized);
    PrivacyPolicy::DisplayTermsAndConditions();
    ASSERT_EQ(OpenPopups().size(), 1u);
    // Holding the reference lets the end of the test watch the popup go: it turns false once the
    // view is destroyed.
    const engine::Ref<PrivacyPolicyView> popup = OpenPopups()[0];
    EXPECT_EQ(popup->Title(), "Terms & Conditions");
    EXPECT_EQ(popup->Text(), "# Fetched terms");
    EXPECT_EQ(GlobalEventsManager::ActiveUI(), "PrivacyPolicyView");

    int closings = 0;
    PrivacyPolicyView::OnClosing().Add([&closings] { ++closings; });
    PressBack();
    // The second press follows three frames after the first and must not announce the closing
    // again.
    PressBack();
    EXPECT_EQ(closings, 1);
    // The popup stops being the active UI as soon as it starts to close, while the view itself may
    // take up to 3 seconds to disappear.
    EXPECT_EQ(GlobalEventsManager::ActiveUI(), "");
    ASSERT_TRUE(RunUntil([&popup] { return !popup; }, 3));
}

TEST_F(PrivacyPolicyTest, TheBackKeyCanBeLeftToTheGame) {
    Override("Config/PrivacyPolicyConfig", R"({"androidSystemBackButtonEnabled": false})");
    Relaunch();
    PrivacyPolicy::DisplayPrivacyPolicy();
    PressBack();
    // Gives a closing that the back key might have begun time to show before the popup is counted.
    RunFor(2);
    ASSERT_EQ(OpenPopups().size(), 1u);
    // With the back key left to the game, the popup's own button still closes it.
    OpenPopups()[0]->closeButton->OnPointerClick({});
    ASSERT_TRUE(RunUntil([] { return OpenPopups().empty(); }, 3));
}

TEST_F(PrivacyPolicyTest, FailsWithoutAPopupToShowIn) {
    Override("Config/PrivacyPolicyConfig", R"({"portraitTemplate": null})");
    Relaunch();
    // A missing popup template fails the start as a configuration error, whatever the texts are.
    EXPECT_EQ(Start(PrivacyPolicy::Instance()), InitializationResult::FailedToInitialize);
    EXPECT_EQ(PrivacyPolicy::Instance().FailureReason(), FailureReason::InvalidConfig);
}

TEST_F(PrivacyPolicyTest, AcceptsOnlySecureDocumentAddresses) {
    MarkdownUrl address;
    address.url = "  http://example.org/terms.md ";
    // Validate trims the address in place before judging it, so the spaces are gone even though
    // the address is refused for its scheme.
    address.Validate();
    EXPECT_FALSE(address.valid);
    EXPECT_EQ(address.url, "http://example.org/terms.md");
    EXPECT_EQ(address.message, "Invalid URL! URL must start with 'https://'");
    // A blank address is empty once trimmed and gets its own message rather than the one about
    // https.
    address.url = " ";
    address.Validate();
    EXPECT_EQ(address.message, "Invalid URL! URL cannot be empty!");
}

TEST_F(PrivacyPolicyTest, JudgesADocumentByWhatItsServerSaysOfIt) {
    // The charset after the media type must not keep the document from counting as markdown.
    m_server.Serve("/terms.md", {"# Terms", 200, {{"Content-Type", "text/markdown; charset=utf-8"}}});
    m_server.Serve("/page", {"<html></html>", 200, {{"Content-Type", "text/html"}}});
    // Its type is the wanted one, so the verdict shows that the status is judged as well and that
    // an error page is no valid document.
    m_server.Serve("/gone", {"<html>Not here</html>", 404, {{"Content-Type", "text/html"}}});
    const struct {
        const char* path;
        bool markdown;
        const char* verdict;
    } cases[] = {
        {"/terms.md", true, "Valid URL!"},
        {"/page", false, "Valid URL!"},
        {"/page", true, "Invalid URL! URL must return a markdown file!"},
        {"/terms.md", false, "Invalid URL! URL must return a html file!"},
        {"/gone", false, "Invalid URL. Request responded with status code: NotFound"},
    };
    for (const auto& [path, markdown, verdict] : cases) {
        std::optional<platform::HttpResponse> answer;
        platform::Http::Send({.url = m_server.Url(path),
                              .method = platform::HttpRequest::Method::Head,
                              .headers = {{"Accept", markdown ? "text/markdown" : "text/html"}}},
                             [&answer](const platform::HttpResponse& response) { answer = response; });
        // The answer arrives through a callback while frames run, so the test keeps running frames
        // until it is there.
        ASSERT_TRUE(RunUntil([&answer] { return answer.has_value(); }));
        MarkdownUrl markdownUrl;
        HtmlUrl htmlUrl;
        // The cast gives the conditional the type of the shared base, so `judged` refers to one of
        // the two locals and not to a copy.
        DocumentUrl& judged = markdown ? static_cast<DocumentUrl&>(markdownUrl) : htmlUrl;
        judged.Judge(*answer);
        EXPECT_EQ(judged.message, verdict) << path;
        // The verdict is a plain character pointer; the string_view makes this compare the text
        // and not the address.
        EXPECT_EQ(judged.valid, std::string_view(verdict) == "Valid URL!") << path;
    }
    EXPECT_EQ(m_server.Requests().front().method, "HEAD");
}

}  // namespace
