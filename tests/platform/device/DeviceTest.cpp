/*
 * Exercises the device services against real files and a loopback web server. The preferences
 * tests write through the API, then look either at the file itself or at what a relaunch loads,
 * which tells saved values from those still in memory. The web tests send requests and run frames
 * until the answer comes, and the link test swaps in a launcher that records what would be opened.
 */
#include "engine/core/Files.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Http.h"
#include "platform/device/Preferences.h"
#include "platform/device/Reachability.h"
#include "platform/device/UrlOpener.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PlatformTest.h"

namespace platform {
namespace {

class PreferencesTest : public tests::PlatformTest {
protected:
    std::filesystem::path File() const { return DataPath() / "preferences.json"; }
    engine::Value OnDisk(std::string_view key) const {
        // A file not yet written reads as an empty object, so the comparison fails instead of the
        // read.
        return engine::ParseJson(engine::ReadFile(File()).value_or("{}"))[key];
    }
};

TEST_F(PreferencesTest, KeepsEachKindAcrossARelaunch) {
    Preferences::SetInt("level", 3);
    Preferences::SetFloat("stability", 2);
    Preferences::SetString("name", "Ünï");
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetFloat("stability"), 2);
    EXPECT_EQ(Preferences::GetString("name"), "Ünï");
    // The kind survives as well as the number: a float of 2 is not handed out as an int, and the
    // caller's default comes back.
    EXPECT_EQ(Preferences::GetInt("stability", -1), -1);
}

TEST_F(PreferencesTest, ReachesTheDiskWithinASecondAndWithWhatAPauseWrites) {
    engine::Time::SetScale(0);
    Preferences::SetInt("level", 1);
    RunFor(1);
    EXPECT_EQ(OnDisk("level"), 1);
    engine::Application::FocusChanged().Add([](bool) { Preferences::SetInt("level", 2); });
    engine::Application::SetFocused(false);
    // No frame has run since the focus was lost, so the save must happen within SetFocused, and
    // after the listener above has written its 2.
    EXPECT_EQ(OnDisk("level"), 2);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheLastGoodCopyUsed) {
    Preferences::SetInt("level", 3);
    Quit();
    // JSON cut off after the colon does not parse, so the 3 expected below has to come from
    // another copy.
    engine::ReplaceFile(File(), "{\"level\": ");
    Launch();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(engine::ReadFile(DataPath() / "preferences.json.damaged"), "{\"level\": ");
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedLeavesTheOldFileAndIsTriedAgain) {
    Preferences::SetInt("level", 1);
    Preferences::Save();
    // New text goes to this temporary name first. Writes to /dev/full fail for lack of space, so
    // the save breaks before the real file is touched. The test never removes the link, so the
    // later retry has to get past it unaided.
    std::filesystem::create_symlink("/dev/full", DataPath() / "preferences.json.tmp");
    Preferences::SetInt("level", 2);
    Preferences::Save();
    EXPECT_EQ(CountLogged("Could not write"), 1);
    EXPECT_EQ(OnDisk("level"), 1);
    RunFor(11);
    EXPECT_EQ(OnDisk("level"), 2);
}

TEST_F(PreferencesTest, ASecondHolderOfTheFolderIsRefused) {
    // The fixture's running platform already holds this folder.
    EXPECT_THROW(DataFolder{DataPath()}, std::runtime_error);
}

class HttpTest : public tests::PlatformTest {
protected:
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> response;
        Http::Send(std::move(request), [&](const HttpResponse& answer) { response = answer; });
        EXPECT_FALSE(response) << "answered inside the call";
        // The callback arrives while frames run. If none comes within 60 seconds, value() below
        // throws and the test fails.
        EXPECT_TRUE(RunUntil([&] { return response.has_value(); }, 60));
        return response.value();
    }

    tests::LoopbackServer m_server;
};

TEST_F(HttpTest, CarriesHeadersBothWaysAndFollowsRedirects) {
    m_server.Serve("/old", {.status = 302, .headers = {{"Location", "/new"}}});
    m_server.Serve("/new", {.body = "hello", .headers = {{"X-Answer", "42"}}});
    const HttpResponse response = Fetch({.url = m_server.Url("/old"), .headers = {{"referer", "me"}}});
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.body, "hello");
    // The server sent X-Answer; names are looked up in lower case. Request 0 below is the one for
    // /old, before the redirect.
    EXPECT_EQ(response.headers.at("x-answer"), "42");
    EXPECT_EQ(m_server.Requests().at(0).headers.at("referer"), "me");
}

TEST_F(HttpTest, FailsForErrorsSilenceOtherSchemesAndWithoutANetwork) {
    m_server.Serve("/silent", {.held = true});
    m_server.Serve("/local", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    m_server.Serve("/fine", {});
    EXPECT_EQ(Fetch({.url = m_server.Url("/missing")}).status, 404);
    EXPECT_FALSE(Fetch({.url = m_server.Url("/silent"), .timeoutSeconds = 1}).Succeeded());
    EXPECT_FALSE(Fetch({.url = m_server.Url("/local")}).Succeeded());
    EXPECT_FALSE(Fetch({.url = "file:///etc/passwd"}).Succeeded());
    // Set last, because it makes later requests fail too, even for a path that the server does
    // answer.
    Reachability::Set(NetworkReachability::NotReachable);
    EXPECT_FALSE(Fetch({.url = m_server.Url("/fine")}).Succeeded());
}

TEST_F(HttpTest, OnlyLinksAreOpened) {
    std::vector<std::string> opened;
    UrlOpener::SetLauncher([&](const std::string& url) { opened.push_back(url); });
    for (const char* url :
         {"--help", "/bin/sh", "file:///etc/passwd", "https://a\nb", "https://example.com/?q=$(id)"}) {
        UrlOpener::Open(url);
    }
    // An option, a path, a file address and a link with a line break are dropped. The remaining
    // link reaches the launcher unchanged, shell characters included.
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/?q=$(id)"));
}

}  // namespace
}  // namespace platform
