/*
 * Runs the cross-promotion module against a loopback server: what its start downloads and records,
 * what later launches fetch again, and how images, videos, clicks and promo choices fall back. The
 * fixture writes a catalogue whose addresses point at the server; the start downloads the listed
 * images into the data folder and keeps a map from address to file in the preferences. Videos are
 * fetched only on request. Server and preferences outlive Relaunch, so request counts run over a
 * whole test, and a changed catalogue or reply must be in place before the next start.
 */
#include "engine/core/Files.h"
#include "engine/render/Bitmap.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Preferences.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/services/crosspromo/Crestel.h"
#include "sdk/services/crosspromo/models/ModuleData.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SdkTest.h"

namespace {

using namespace ZandrelGames::CrestelModule;
using Models::ModuleData;
using ZandrelGames::FailureReason;
using ZandrelGames::InitializationResult;
namespace fs = std::filesystem;

/// A catalogue whose files are served from this machine. Remote configuration is off, so the catalogue is the asset's.
class CrestelTest : public tests::SdkTest {
protected:
    CrestelTest() {
        Override("Config/SolvaneConfig", R"({"Enabled": false})");
        // Promo a covers the outcomes of a download: /good is listed twice here and once more by
        // b, /broken answers with an error, /empty has no bytes, and /garbage arrives but is no
        // picture. Promo b has one image address, no packaged image and no video, which makes it
        // the case where a fallback finds nothing.
        UseCatalogue(R"({"a": {"title": "Alpha", "localImagePath": "Sprites/Services/SkyHopper",
                               "hrImages": ["{url}/good", "{url}/good"], "mrImages": ["{url}/broken"],
                               "lrImages": ["{url}/empty", "{url}/garbage"],
                               "videoUrl": "{url}/clip", "remoteVideoExtension": ".mp4",
                               "clickUrl": "market://details?id=alpha", "impressionUrl": "{url}/seen"},
                         "b": {"title": "Beta", "hrImages": ["{url}/good"]}})");
    }

    // The replies are set after the base has been set up, since Picture reads a packaged asset. A
    // test may serve a path again before it starts the module, to hold the reply or make it fail.
    void SetUp() override {
        SdkTest::SetUp();
        m_server.Serve("/good", {Picture()});
        m_server.Serve("/broken", {"<h1>down</h1>", 500});
        m_server.Serve("/empty", {""});
        m_server.Serve("/garbage", {"this is no picture"});
        m_server.Serve("/clip", {"a video's bytes"});
    }

    void UseCatalogue(std::string promos) {
        // Replaces each five-character mark with the server's address. The search starts from the
        // front every time, which ends because the address does not contain the mark itself.
        for (std::size_t at; (at = promos.find("{url}")) != promos.npos;) promos.replace(at, 5, m_server.Url());
        WriteAsset("Config/CrestelConfig.json",
                   R"({"Enabled": true, "CrossPromoData": {"PinnedPromoId": "a", "Promos": )" + promos + "}}");
    }

    // Solvane goes first even though it is switched off, and its result is dropped; only Crestel's
    // is returned. As in the other tests, no value would mean that the start had not ended.
    std::optional<InitializationResult> StartCrestel() {
        Start(ZandrelGames::SolvaneModule::Solvane::Instance());
        return Start(Crestel::Instance());
    }

    /// What a server sends: a PNG.
    static std::string Picture() {
        // Rendered anew on each call. The checks that compare a downloaded file with Picture()
        // rely on the same bytes coming out both times.
        const std::string svg = engine::Assets::ReadBytes("Sprites/Services/SkyHopper.svg").value();
        return engine::Bitmap::Rasterize(svg, 64, 48).value().EncodePng();
    }

    // Read from the preferences rather than from the running module, so the tests see what a later
    // launch will find.
    static ModuleData Recorded() {
        return ModuleData::FromJson(platform::Preferences::GetString(Crestel::PersistentDataKey));
    }

    // Counts since the server was made, relaunches included: 2 after a relaunch means one request
    // per launch. A path without a served reply is counted too, as /seen shows.
    int RequestsFor(std::string_view path) const {
        return static_cast<int>(std::ranges::count(m_server.Requests(), path, &tests::LoopbackServer::Request::target));
    }

    // The id must be in the current catalogue, because the result of Find is dereferenced as it
    // is.
    static const CrossPromo& Promo(std::string_view id) { return *Crestel::CrossPromoData()->Find(id); }

    tests::LoopbackServer m_server;
};

TEST_F(CrestelTest, DownloadsEachImageOnceAndRecordsOnlyWhatArrived) {
    ASSERT_EQ(StartCrestel(), InitializationResult::Initialized);
    // Three listings of the same address, two in a and one in b, end in a single request.
    EXPECT_EQ(RequestsFor("/good"), 1);
    EXPECT_EQ(CountLogged("Already downloading, skipping... ("), 0) << "debug lines are off";
    // Kept in a variable so that the iterator found below points into a list that is still alive.
    const auto requests = m_server.Requests();
    const auto good = std::ranges::find(requests, "/good", &tests::LoopbackServer::Request::target);
    EXPECT_EQ(good->headers.at("referer"), "http://com.zandrelgames.backblast");

    const ModuleData recorded = Recorded();
    // Whether the bytes are a picture is not checked on arrival. The garbage came with a good
    // status and some content, so it is recorded, and it is found out only when it is loaded.
    EXPECT_THAT(recorded.images, testing::SizeIs(2)) << "the picture and the garbage, not the error page or nothing";
    const std::string& file = recorded.images.at(m_server.Url("/good"));
    EXPECT_EQ(fs::path(file).parent_path(), platform::DataFolder::Path());
    // The name has the shape of a UUID and carries nothing of the address, so the record is the
    // only way from an address to its file.
    EXPECT_THAT(fs::path(file).filename().string(), testing::MatchesRegex("[0-9a-f-]{36}"));
    EXPECT_EQ(engine::ReadFile(file), Picture());

    EXPECT_FALSE(Crestel::LoadImage(Promo("a"), Resolution::HighResolution, 1).isLocal);
    // The two fallbacks have different causes. /broken was never recorded, so there is no path to
    // load; /garbage has a path, but its file does not decode. Both end in the packaged image,
    // with a reason of their own in the log.
    EXPECT_TRUE(Crestel::LoadImage(Promo("a"), Resolution::MediumResolution, 0).isLocal);
    EXPECT_EQ(CountLogged("imagePath is invalid. Local image will be used instead."), 1);
    const PromoImage garbage = Crestel::LoadImage(Promo("a"), Resolution::LowResolution, 1);
    EXPECT_TRUE(garbage.isLocal && garbage.texture);
    EXPECT_EQ(CountLogged("File is invalid. Local image will be used instead."), 1);
    EXPECT_FALSE(Crestel::LoadImage(Promo("b"), Resolution::LowResolution, 0).texture) << "b has no packaged image";

    // The record decides what is fetched again. /good and /garbage are in it and stay at one
    // request, while /broken and /empty are not and go up to two.
    Relaunch();
    ASSERT_EQ(StartCrestel(), InitializationResult::Initialized);
    EXPECT_EQ(RequestsFor("/good"), 1);
    EXPECT_EQ(RequestsFor("/broken"), 2) << "what failed is tried again";
    EXPECT_EQ(RequestsFor("/empty"), 2);
    EXPECT_EQ(RequestsFor("/garbage"), 1);
}

TEST_F(CrestelTest, FetchesARecordedFileAgainWhenItIsGone) {
    ASSERT_EQ(StartCrestel(), InitializationResult::Initialized);
    // The record still names the file, so a start that trusted the record alone would not ask
    // again. A second request shows that the disk is checked as well.
    fs::remove(Recorded().images.at(m_server.Url("/good")));
    Relaunch();
    ASSERT_EQ(StartCrestel(), InitializationResult::Initialized);
    EXPECT_EQ(RequestsFor("/good"), 2);
    EXPECT_EQ(engine::ReadFile(Recorded().images.at(m_server.Url("/good"))), Picture());
}

TEST_F(CrestelTest, DeletesTheImagesThatLeftTheCatalogue) {
    ASSERT_EQ(StartCrestel(), InitializationResult::Initialized);
    // Taken before the second launch, since that start removes the address from the record and the
    // path could no longer be looked up.
    const std::string garbage = Recorded().images.at(m_server.Url("/garbage"));
    UseCatalogue(R"({"a": {"title": "Alpha", "hrImages": ["{url}/good"]}})");
    Relaunch();
    ASSERT_EQ(StartCrestel(), InitializationResult::Initialized);
    EXPECT_FALSE(fs::exists(garbage));
    EXPECT_THAT(Recorded().images, testing::SizeIs(1));
}

TEST_F(CrestelTest, KeepsEveryFileInsideItsFolder) {
    const fs::path outside = m_folder.Path() / "outside";
    // The first address names a local file, the second is a relative path, and the video extension
    // holds steps to a parent folder. The image at {url}/good is the one entry that should come
    // through.
    UseCatalogue(R"({"a": {"title": "Alpha", "hrImages": ["file://)" + (outside / "secret").string() +
                 R"(", "../../../etc/hostname", "{url}/good"],
                 "videoUrl": "{url}/clip", "remoteVideoExtension": "/../../outside/run.sh"}})");
    fs::create_directories(outside);
    // The file has to exist. Were it missing, a module that did read file addresses would fail on
    // it too, and the single record below would prove nothing.
    engine::ReplaceFile(outside / "secret", "kept private");
    Relaunch();
    ASSERT_EQ(StartCrestel(), InitializationResult::Initialized);
    EXPECT_THAT(Recorded().images, testing::SizeIs(1)) << "only the http download";

    const auto download = Crestel::DownloadVideo(Promo("a"));
    ASSERT_TRUE(RunUntil([&download] { return download->IsDone(); }));
    // The download is done before the module has necessarily recorded it, so one more frame runs
    // before the path is asked for.
    RunFrames(1);
    const std::optional<std::string> video = Crestel::GetVideoPath(Promo("a"));
    ASSERT_TRUE(video);
    // The file lies directly in the data folder, so the steps in the extension had no effect on
    // its place.
    EXPECT_EQ(fs::path(*video).parent_path(), platform::DataFolder::Path());
    // The first entry is the file written above and there is just one, so nothing was added to the
    // folder.
    EXPECT_EQ(fs::directory_iterator(outside)->path().filename(), "secret");
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
}

TEST_F(CrestelTest, TwoRequestsForOneVideoShareItsDownload) {
    // Held back so that the second request is made while the first is still under way; otherwise
    // it might find the video already there.
    m_server.Serve("/clip", {.body = "a video's bytes", .held = true});
    ASSERT_EQ(StartCrestel(), InitializationResult::Initialized);
    EXPECT_FALSE(Crestel::IsVideoAvailable(Promo("a")));
    const auto first = Crestel::DownloadVideo(Promo("a"));
    const auto second = Crestel::DownloadVideo(Promo("a"));
    // Both callers get the same download object and can wait on it alike, which matches the single
    // request counted below.
    EXPECT_EQ(first, second);
    m_server.Release();
    ASSERT_TRUE(RunUntil([&first] { return first->IsDone(); }));
    RunFrames(1);
    EXPECT_EQ(RequestsFor("/clip"), 1);
    ASSERT_TRUE(Crestel::IsVideoAvailable(Promo("a")));
    EXPECT_THAT(*Crestel::GetVideoPath(Promo("a")), testing::EndsWith(".mp4"));
    EXPECT_EQ(Crestel::DownloadVideo(Promo("a")), nullptr) << "it is on the device";

    // With the file gone the record alone does not make the video available, and a new download is
    // handed out instead of the nullptr above.
    fs::remove(*Crestel::GetVideoPath(Promo("a")));
    EXPECT_FALSE(Crestel::IsVideoAvailable(Promo("a")));
    EXPECT_NE(Crestel::DownloadVideo(Promo("a")), nullptr);
}

TEST_F(CrestelTest, AFailedVideoDownloadIsNotRecorded) {
    m_server.Serve("/clip", {"Not here", 404});
    ASSERT_EQ(StartCrestel(), InitializationResult::Initialized);
    const auto download = Crestel::DownloadVideo(Promo("a"));
    // IsDone says that the download has ended, not that it worked: here it turns true after a 404.
    // A caller has to ask IsVideoAvailable for the outcome.
    ASSERT_TRUE(RunUntil([&download] { return download->IsDone(); }));
    RunFrames(1);
    EXPECT_FALSE(Crestel::IsVideoAvailable(Promo("a")));
    EXPECT_TRUE(Recorded().videos.empty());
}

TEST_F(CrestelTest, ASilentServerTimesTheStartOutAndItEndsLater) {
    // The start waits for its images, so one reply that does not come is enough to hold it up
    // until the timeout.
    m_server.Serve("/good", {.body = Picture(), .held = true});
    std::vector<InitializationResult> states;
    // The returned result shows the first end of the start only. The list also catches the change
    // that follows, from FailedToInitialize to Initialized, once the held reply has been released.
    Crestel::Instance().State().Subscribe([&states](bool, InitializationResult state) { states.push_back(state); });
    EXPECT_EQ(StartCrestel(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Crestel::Instance().FailureReason(), FailureReason::Timeout);
    m_server.Release();
    // A timeout does not stop the downloads: when the picture comes in, the module finishes and
    // can show promotions after all.
    ASSERT_TRUE(RunUntil([] { return Crestel::CanShowCrossPromo(); }));
    EXPECT_EQ(states.back(), InitializationResult::Initialized);
}

TEST_F(CrestelTest, SendsTheImpressionAndOpensOnlyLinks) {
    ASSERT_EQ(StartCrestel(), InitializationResult::Initialized);
    Crestel::SendImpression(Promo("a"));
    // The request goes out in the background, so the test has to run until the server has seen it.
    ASSERT_TRUE(RunUntil([this] { return RequestsFor("/seen") == 1; }));
    Crestel::Click(Promo("a"));
    // A copy, so that the changed addresses do not touch the catalogue.
    CrossPromo local = Promo("a");
    local.clickUrl = "file:///etc/passwd";
    Crestel::Click(local);
    local.clickUrl = "https://example.org/game; rm -rf ~";
    Crestel::Click(local);
    const auto opened = CallsTo("url", "open");
    // Three clicks and two openings: the file address was ignored. The size is asserted because
    // the next lines index into the list.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]["url"], "market://details?id=alpha");
    EXPECT_EQ(opened[1]["url"], "https://example.org/game; rm -rf ~") << "given whole, as one argument";
}

TEST_F(CrestelTest, ChoosesThePinnedOrMappedPromoAndOtherwiseAny) {
    ASSERT_EQ(StartCrestel(), InitializationResult::Initialized);
    EXPECT_EQ(Crestel::GetPinnedPromo()->title, "Alpha");
    EXPECT_EQ(Crestel::GetMappedPromo("b")->title, "Beta");
    // A random promo may be a or b, so the test can ask only that there is one; the log line shows
    // which path was taken.
    EXPECT_TRUE(Crestel::GetMappedPromo("nowhere"));
    EXPECT_EQ(CountLogged("No promotion data found for nowhere. Selecting random."), 1);
    EXPECT_TRUE(Crestel::GetMappedPromo(""));
    EXPECT_EQ(CountLogged("Invalid map. Selecting random."), 1);
}

TEST_F(CrestelTest, MovesTheOldRecordIntoTheNewOne) {
    // The old form keeps two lists side by side, where the first key belongs to the first value: x
    // to /gone/x, y to /gone/y.
    platform::Preferences::SetString(Crestel::PersistentDataKey,
                                     R"({"m_keys": ["x", "y"], "m_values": ["/gone/x", "/gone/y"]})");
    platform::Preferences::Save();
    Relaunch();
    ASSERT_EQ(StartCrestel(), InitializationResult::Initialized);
    // The flag marks the move as done. The test below sets it beforehand, so that its text is read
    // as a record in the new form.
    EXPECT_EQ(platform::Preferences::GetInt("crestel_toPersistentData"), 1);
    EXPECT_EQ(RequestsFor("/good"), 1) << "the moved files are not on the device";
}

TEST_F(CrestelTest, UnreadableRecordsAreEmpty) {
    platform::Preferences::SetInt("crestel_toPersistentData", 1);
    platform::Preferences::SetString(Crestel::PersistentDataKey, "{not json");
    // A record that cannot be parsed does not fail the start. It counts as empty, so both images
    // are fetched and recorded afresh.
    ASSERT_EQ(StartCrestel(), InitializationResult::Initialized);
    EXPECT_THAT(Recorded().images, testing::SizeIs(2));
}

TEST_F(CrestelTest, AnImageOrVideoThatCannotBeHadFallsBackWithItsReason) {
    ASSERT_EQ(StartCrestel(), InitializationResult::Initialized);
    // The flag tells whether the packaged image was used. It is true only for a with its /broken
    // address; for b it stays false although the log announces the local image, because b has
    // none. Index 5 is past the end of a list of two, so a random one of the downloaded images is
    // taken instead.
    const struct {
        std::function<PromoImage()> load;
        const char* reason;
        bool isLocal;
    } cases[] = {
        {[] { return Crestel::LoadRandomImage(Promo("a"), Resolution::HighResolution); }, nullptr, false},
        {[] { return Crestel::LoadImage(Promo("a"), Resolution::HighResolution, 5); },
         "imageUrls has less elements than 5. Random index will be used instead.", false},
        {[] { return Crestel::LoadRandomImage(Promo("a"), Resolution::MediumResolution); },
         "imagePath is invalid. Local image will be used instead.", true},
        {[] { return Crestel::LoadRandomImage(Promo("b"), Resolution::MediumResolution); },
         "imageUrls is empty for MediumResolution. Local image will be used instead.", false},
        {[] { return Crestel::LoadImage(Promo("b"), Resolution::LowResolution, 0); },
         "imageUrls is empty! Local image will be used instead.", false},
    };
    for (const auto& [load, reason, isLocal] : cases) {
        const PromoImage image = load();
        EXPECT_EQ(image.isLocal, isLocal) << (reason ? reason : "a downloaded one");
        if (reason) {
            // The log runs on through the loop, so a count of one also shows that no earlier row
            // gave the same reason.
            EXPECT_EQ(CountLogged(reason), 1) << reason;
        }
    }
    // The last two rows both turn to b, and each logs once.
    EXPECT_EQ(CountLogged("localImagePath is invalid"), 2) << "b has no packaged image to fall back on";

    EXPECT_FALSE(Crestel::GetVideoPath(Promo("b")));
    EXPECT_FALSE(Crestel::GetLocalVideoPath(Promo("b")));
    EXPECT_FALSE(Crestel::DownloadVideo(Promo("b")));
    // GetVideoPath and DownloadVideo both log this for b; GetLocalVideoPath has a message of its
    // own.
    EXPECT_EQ(CountLogged("No video promotion available for Beta"), 2);
    EXPECT_EQ(CountLogged("No local video promotion available for Beta"), 1);
    EXPECT_FALSE(Crestel::GetVideoPath(Promo("a"))) << "not downloaded yet";
    EXPECT_EQ(CountLogged("Video path for Alpha is invalid."), 1);

    // Changes the running configuration in place, and the steps build on each other: an unknown
    // id, then no id, and last no promos at all. The clearing has to come last, since the random
    // choice before it still needs promos to pick from.
    Crestel::Config().CrossPromoData->PinnedPromoId = "gone";
    EXPECT_TRUE(Crestel::GetPinnedPromo());
    EXPECT_EQ(CountLogged("No promotion data found for pinned promo id gone. Selecting random."), 1);
    Crestel::Config().CrossPromoData->PinnedPromoId.clear();
    EXPECT_TRUE(Crestel::GetPinnedPromo());
    EXPECT_EQ(CountLogged("PinnedPromoId is invalid! Selecting random."), 1);
    Crestel::Config().CrossPromoData->Promos.clear();
    EXPECT_FALSE(Crestel::GetRandomPromo());
    EXPECT_FALSE(Crestel::CanShowCrossPromo());
    EXPECT_EQ(CountLogged("PromoData is empty!"), 1);
}

}  // namespace
