/*
 * Builds a cross-promotion card from its template over a catalogue with one promo and watches what
 * the card does. The tests start Solvane and Crestel, build a card before or after that, run
 * frames, and then look at the card's content, its video player or the recorded url calls. A
 * loopback server receives the impression requests and, in the download test, also hands out the
 * video. A test that rewrites the promo has to relaunch before it starts the modules again.
 */
#include "engine/render/Texture.h"
#include "engine/ui/widgets/Button.h"
#include "engine/video/VideoPlayer.h"
#include "platform/device/DataFolder.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/services/crosspromo/Crestel.h"
#include "sdk/services/crosspromo/views/CrossPromoCard.h"
#include "sdk/services/crosspromo/views/CrossPromoVideoView.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SdkTest.h"

namespace {

using namespace ZandrelGames::CrestelModule;
using Views::CrossPromoCard;
using ZandrelGames::InitializationResult;

/// The packaged card template over a one-promo catalogue whose packaged video is the real one.
class CrossPromoCardTest : public tests::SdkTest {
protected:
    CrossPromoCardTest() {
        Override("Config/SolvaneConfig", R"({"Enabled": false})");
        UsePromo(R"("localVideoPath": "Videos/Promo.mp4")");
    }

    // The argument is spliced in as raw JSON after a comma, so it must be at least one complete
    // "name": value pair with no comma at either end. Any promo field will do, as the click test
    // shows. The whole file is rewritten, so fields from an earlier call, such as localVideoPath,
    // are gone.
    void UsePromo(const std::string& video) {
        WriteAsset("Config/CrestelConfig.json",
                   R"({"Enabled": true, "CrossPromoData": {"Promos": {"hopper": {"title": "Sky Hopper",
                       "localImagePath": "Sprites/Services/SkyHopper", "impressionUrl": ")" +
                       m_server.Url("/seen") + "\", " + video + "}}}}");
    }

    // A failed assertion here leaves this helper but not the calling test, which carries on with
    // the module not started.
    void StartCrestel() {
        Start(ZandrelGames::SolvaneModule::Solvane::Instance());
        ASSERT_EQ(Start(Crestel::Instance()), InitializationResult::Initialized);
    }

    static CrossPromoCard& Card(bool playVideo) {
        return *Build(
                    std::string(
                        R"({"template": "Templates/Services/PromoCard", "components": {"CrossPromoCard": {"playVideo": )") +
                    (playVideo ? "true" : "false") + "}}}")
                    .GetComponent<CrossPromoCard>();
    }

    // Counts requests of any target, so it equals the impressions only in tests that fetch nothing
    // else from the server.
    int Impressions() const { return static_cast<int>(m_server.Requests().size()); }
    // The wait ends as soon as the count is reached, and the second comparison then rejects an
    // overshoot: two requests while waiting for one give false. The count runs over the whole
    // test, so a second impression is awaited as 2.
    bool ImpressionsReach(int count) {
        return RunUntil([this, count] { return Impressions() >= count; }, 2) && Impressions() == count;
    }

    tests::LoopbackServer m_server;
};

TEST_F(CrossPromoCardTest, PlaysThePackagedVideoInALoopAndCountsOneImpression) {
    StartCrestel();
    CrossPromoCard& card = Card(true);
    EXPECT_FALSE(card.content->IsActiveSelf()) << "until the video is prepared";
    RunFrames(5);
    ASSERT_TRUE(card.content->IsActiveSelf());
    const engine::VideoPlayer& player = *card.video->videoPlayer;
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(player.IsLooping());
    const engine::Asset<engine::Texture> screen = player.TargetTexture();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Size(), engine::Vec2(480, 272));

    RunFor(1);
    const engine::Bitmap early = screen->Pixels();
    RunFor(2.5f);
    EXPECT_NE(screen->Pixels().bytes, early.bytes) << "the road moves";
    // By now about 6.5 seconds have run since the content appeared, so a player that did not loop
    // would have stopped.
    RunFor(3);
    EXPECT_TRUE(player.IsPlaying()) << "past its end";
    EXPECT_TRUE(ImpressionsReach(1));

    // Switching the card off and on makes it choose a promo again, even though the catalogue has
    // just one to offer.
    card.Object().SetActive(false);
    card.Object().SetActive(true);
    RunFrames(5);
    EXPECT_TRUE(ImpressionsReach(2)) << "a new choice is a new impression";
}

TEST_F(CrossPromoCardTest, ACardEnabledEarlyFillsItselfWhenTheModuleIsReady) {
    // The card is built before any module has started, so its content must stay hidden until
    // Crestel is ready.
    CrossPromoCard& card = Card(false);
    RunFrames(2);
    EXPECT_FALSE(card.content->IsActiveSelf());
    StartCrestel();
    RunFrames(2);
    EXPECT_TRUE(card.content->IsActiveSelf());
    EXPECT_TRUE(ImpressionsReach(1));
}

TEST_F(CrossPromoCardTest, DownloadsAVideoThatIsNotPackagedAndThenPlaysIt) {
    m_server.Serve("/promo.mp4", {engine::Assets::ReadBytes("Videos/Promo.mp4").value()});
    // This promo has no localVideoPath, which leaves the download as the one source of the video.
    UsePromo("\"videoUrl\": \"" + m_server.Url("/promo.mp4") + "\", \"remoteVideoExtension\": \".mp4\"");
    Relaunch();
    StartCrestel();
    CrossPromoCard& card = Card(true);
    ASSERT_TRUE(RunUntil([&card] { return card.content->IsActiveSelf(); }, 5));
    const engine::VideoPlayer& player = *card.video->videoPlayer;
    EXPECT_EQ(std::filesystem::path(player.Url()).parent_path(), platform::DataFolder::Path());
    EXPECT_TRUE(player.IsPlaying());

    // The server belongs to the fixture and its request list spans both launches. Filtering by
    // target leaves out the impressions, so a count of one shows that the second card played the
    // stored file.
    Relaunch();
    StartCrestel();
    Card(true);
    RunFrames(5);
    EXPECT_EQ(std::ranges::count(m_server.Requests(), "/promo.mp4", &tests::LoopbackServer::Request::target), 1)
        << "it is on the device now";
}

TEST_F(CrossPromoCardTest, AClickOpensThePromosLink) {
    UsePromo(R"("clickUrl": "market://details?id=hopper")");
    Relaunch();
    StartCrestel();
    CrossPromoCard& card = Card(false);
    RunFrames(2);
    card.button->OnPointerClick({});
    // Asserting the size first ends the test before the next line could index an empty list.
    ASSERT_EQ(CallsTo("url", "open").size(), 1u);
    EXPECT_EQ(CallsTo("url", "open")[0]["url"], "market://details?id=hopper");
}

}  // namespace
