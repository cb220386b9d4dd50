/*
 * Plays a short clip through the video player and checks when it reports being prepared, what it
 * draws and how it fails. Preparation and errors arrive through events in later frames, so the
 * tests start a player, run frames and then look at what the fixture has collected. The last test
 * leaves the player to a scene in which a screen component passes the pictures on to an image.
 */
#include "engine/render/Texture.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

constexpr const char* kPromo = "Videos/Promo.mp4";

class VideoPlayerTest : public tests::EngineTest {
protected:
    // The handlers are added before the caller starts the player, so no report can be missed. They
    // write to the fixture, which sums up the reports of several players in one test.
    VideoPlayer& Player(const std::string& url) {
        auto& player = SceneObject::Create("Video").AddComponent<VideoPlayer>();
        player.SetUrl(url);
        player.PrepareCompleted.Add([this] { ++m_prepared; });
        player.ErrorReceived.Add([this](const std::string& message) { m_errors.push_back(message); });
        return player;
    }

    int m_prepared = 0;
    std::vector<std::string> m_errors;
};

TEST_F(VideoPlayerTest, PreparesOnceInALaterFrameEvenWhileHidden) {
    VideoPlayer& player = Player("file://" + Assets::Locate(kPromo)->string());
    player.Object().SetActive(false);
    player.Prepare();
    player.Prepare();
    // Nothing is reported from within the call itself, and the two requests end in a single
    // report.
    EXPECT_EQ(m_prepared, 0);
    RunFrames(3);
    EXPECT_EQ(m_prepared, 1);
    EXPECT_EQ(Vec2(player.Width(), player.Height()), Vec2(480, 272));
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(VideoPlayerTest, StoppingOrDestroyingCallsOffAPreparation) {
    VideoPlayer& stopped = Player(kPromo);
    stopped.Play();
    stopped.Stop();
    VideoPlayer& destroyed = Player(kPromo);
    destroyed.Play();
    DestroyImmediate(destroyed.Object());
    RunFrames(3);
    EXPECT_EQ(m_prepared, 0);
}

TEST_F(VideoPlayerTest, LoopsItsPicturesIntoTheTextureInRealTime) {
    Time::SetScale(0);
    // The texture is smaller than the 480 by 272 pictures and has odd sides, so they have to be
    // scaled into it.
    const Asset<Texture> texture = Texture::Create(121, 67);
    VideoPlayer& player = Player(kPromo);
    player.SetTargetTexture(texture);
    player.SetLooping(true);
    player.Play();
    RunFrames(49);
    const Bitmap afterOneSecond = texture->Pixels();
    EXPECT_THAT(afterOneSecond.At(2, 0).Rgba(), tests::IsNear(Color::Hex(0x4FA8E8).Rgba(), 0.08f));

    RunFor(1);
    EXPECT_NE(texture->Pixels().bytes, afterOneSecond.bytes);
    RunFor(2);
    // Three seconds after the first grab the same picture is back, so that time is a whole number
    // of rounds. This is compared byte by byte.
    EXPECT_EQ(texture->Pixels().bytes, afterOneSecond.bytes);

    // Switched off in the middle of a round, looping ends with that round, and the player stops by
    // itself.
    player.SetLooping(false);
    RunFor(2.1f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_THAT(m_errors, testing::IsEmpty());
}

TEST_F(VideoPlayerTest, WhatIsNoVideoIsReportedOnce) {
    const std::string promo = Assets::ReadBytes(kPromo).value();
    WriteAsset("Empty.mp4", "");
    WriteAsset("Page.mp4", "<html>Not found</html>");
    WriteAsset("Cut.mp4", promo.substr(0, promo.size() / 2));
    WriteAsset("Real.mp4", promo);
    // The playlist names a file that is a real video, yet it must be refused, because the address
    // itself does not hold one.
    WriteAsset("Playlist.mp4", "ffconcat version 1.0\nfile Real.mp4\n");
    for (const char* url :
         {"", "Missing.mp4", "Empty.mp4", "Page.mp4", "Cut.mp4", "Playlist.mp4", "http://localhost/"}) {
        // Players from earlier rounds stay in the scene, so a second report from one of them would
        // show up here as an extra entry.
        m_errors.clear();
        Player(url).Play();
        RunFrames(3);
        EXPECT_THAT(m_errors, testing::ElementsAre(testing::HasSubstr(url))) << url;
    }
    EXPECT_EQ(m_prepared, 0);
}

TEST_F(VideoPlayerTest, AScreenShowsThePicturesOnItsImageEachTimeItIsShown) {
    SceneObject& screen = Build(R"({"components": {
        "RawImage": {},
        "VideoPlayer": {"url": "Videos/Promo.mp4", "playOnAwake": true},
        "VideoScreen": {"player": ".", "image": "."}}})");
    // The texture is asked for anew each time, as showing the screen again may bring another one.
    const auto picture = [&screen] { return screen.GetComponent<RawImage>()->GetTexture(); };
    for (int showing = 0; showing < 2; ++showing) {
        RunFrames(3);
        ASSERT_TRUE(picture()) << showing;
        EXPECT_EQ(picture()->Size(), Vec2(480, 272));
        const Bitmap shown = picture()->Pixels();
        RunFor(1);
        EXPECT_NE(picture()->Pixels().bytes, shown.bytes) << showing;
        screen.SetActive(false);
        screen.SetActive(true);
    }
}

}  // namespace
}  // namespace engine
