#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "sdk/foundation/framework/managers/GlobalEventsManager.h"
#include "tests/sdk/ads/AdsTest.h"

namespace tests {
namespace {

using namespace testing;
using Mode = platform::StandInBehaviour::Mode;
using RewardedVideoTest = AdsTest;

TEST_F(RewardedVideoTest, WithTheAdFreeItemOnlyRewardedVideosShow) {
    StartAds();
    // AllowAllFormats() is not called in these tests, so the module starts with the ad-free state
    // on, and the video has to work in spite of it.
    ASSERT_TRUE(Orvex::NoAds());
    for (auto* ad : std::initializer_list<ZandrelGames::OrvexModule::IAd*>{&Orvex::Banner(), &Orvex::Interstitial(),
                                                                           &Orvex::AppOpen(), &Orvex::Mrec()}) {
        ad->Load();
        Settle();
        ad->Show("tag");
        Settle();
    }
    for (const char* call :
         {"CreateBanner", "CreateMrec", "ShowView", "ShowInterstitial", "LoadAppOpen", "ShowAppOpen"}) {
        EXPECT_THAT(UnitsOf(call), IsEmpty()) << call;
    }
    EXPECT_FALSE(IsOnScreen("Ad"));

    ShowVideo();
    Settle();
    EXPECT_TRUE(IsOnScreen("Ad"));
}

TEST_F(RewardedVideoTest, AWatchedVideoPaysOnceAndAClosedOneNever) {
    StartAds();
    Orvex::RewardedVideo().Closed.Add([this](bool watched) { m_answers.push_back(Format("closed {0}", watched)); });

    ShowVideo("first");
    // Just short of the three seconds, so nothing may be paid yet; the extra second that follows
    // carries the video past its end.
    RunFor(2.9f);
    EXPECT_THAT(m_answers, IsEmpty());
    RunFor(1);
    EXPECT_FALSE(IsOnScreen("Ad"));

    ShowVideo("second");
    RunFor(2.5f);
    Tap("CloseButton");
    EXPECT_FALSE(IsOnScreen("Ad"));
    // Runs well past the moment at which the second video would have paid, so that a reward timer
    // that outlived the close would show up.
    RunFor(5);
    // The request's own callback runs before the Closed event, for a watched video and for a
    // closed one.
    EXPECT_THAT(m_answers, ElementsAre("first paid", "closed True", "second failed", "closed False"));
    EXPECT_EQ(CallsTo("max", "ShowRewarded").at(1)["placement"].AsString(), "second");
    // An impression counts once the ad is shown, so the video that was closed early is included.
    EXPECT_EQ(Orvex::RewardedImpressionCount(), 2);
}

TEST_F(RewardedVideoTest, VideosLoadShowAndReloadUnderAPopup) {
    // A scale of zero stops game time, as a popup does. Loading, the placeholder's countdown and
    // the reload after each of the five videos must therefore run on real time.
    Time::SetScale(0);
    StartAds();
    for (int shown = 0; shown < 5; ++shown) {
        ASSERT_TRUE(Orvex::RewardedVideo().IsLoaded());
        ShowVideo();
        WatchToTheEnd();
    }
    EXPECT_EQ(m_answers, Texts(5, "tag paid"));
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(RewardedVideoTest, ThePlaceholderStopsTimeAndGivesBackTheScaleThatTheGameWants) {
    struct Case {
        float before;
        std::optional<float> setMeanwhile;
    };
    StartAds();
    // With nothing set meanwhile, the scale from before comes back, be it 1 or 0.25. In the last
    // two cases the game sets a scale while the ad is up, and that one wins: 1 then 0 gives 0, and
    // 0 then 1 gives 1.
    for (const auto& [before, setMeanwhile] : {Case{1, {}}, Case{0.25f, {}}, Case{1, 0.0f}, Case{0, 1.0f}}) {
        Time::SetScale(before);
        // No case uses -1, so a callback that did not run cannot pass for a right answer.
        float seenByCallback = -1;
        Orvex::RewardedVideo().Show([&] { seenByCallback = Time::Scale(); }, {}, "tag");
        Settle();
        const float gameTime = Time::Now();
        if (setMeanwhile) Time::SetScale(*setMeanwhile);
        RunFor(1);
        // The scale set by the game is remembered and not applied until the ad ends; game time
        // stands still even in the case that asked for 1.
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(Time::Now(), gameTime);
        WatchToTheEnd();
        // Read inside the callback, which proves that the scale is back before the game hears of
        // its reward.
        EXPECT_EQ(seenByCallback, setMeanwhile.value_or(before));
    }
}

TEST_F(RewardedVideoTest, ThePlaceholderKeepsTapsAndTheBackKeyFromTheGame) {
    StartAds();
    Build(R"({"template": "Templates/UI/Canvas", "children": [{"name": "Below", "template": "Templates/UI/GreenButton",
              "components": {"Rect": {"anchor": "Bottom", "at": [0, 100]}}}]})")
        .GetComponentInChildren<engine::Button>()
        ->OnClick()
        .Add(Answer("tap"));
    ZandrelGames::Nubrel::GlobalEventsManager::OnSystemBackButtonClickedOnAndroid().Add(
        [this](const std::string&) { m_answers.push_back("back"); });
    // Used under the ad and again after it. The second round proves that the key and the button do
    // work, so that the silence of the first is the placeholder's doing.
    const auto pressBoth = [this] {
        engine::InputFeed::SetKey(engine::Key::Back, true);
        engine::InputFeed::SetKey(engine::Key::Back, false);
        RunFrames(2);
        Tap("Below");
    };

    ShowVideo();
    Settle();
    pressBoth();
    WatchToTheEnd();
    pressBoth();
    EXPECT_THAT(m_answers, ElementsAre("tag paid", "back", "tap"));
}

TEST_F(RewardedVideoTest, AShowThatCannotReachAnAdFailsAtOnce) {
    ShowVideo("no service");
    StartPrerequisites();
    ShowVideo("not started");
    // Runs at the moment the module reports itself ready, when the formats are not yet connected
    // to the service. The request must fail there instead of waiting for them.
    Orvex::Instance().WhenReady([this](auto) { ShowVideo("not wired"); });
    Start(Orvex::Instance());
    EXPECT_THAT(m_answers, ElementsAre("no service failed", "not started failed", "not wired failed"));

    Settle();
    ShowVideo();
    WatchToTheEnd();
    EXPECT_THAT(m_answers, ElementsAre(_, _, _, "tag paid"));
}

TEST_F(RewardedVideoTest, AShowThatTheVendorFailsAnswersOnce) {
    StartAds();
    Orvex::RewardedVideo().FailedToShow.Add(Answer("event"));
    // Only the show call fails. Loading still works, which is why a video is there again after
    // three failures.
    World().vendors["max"] = {.mode = Mode::Fail, .only = {"ShowRewarded"}};
    for (const char* tag : {"a", "b", "c"}) {
        ShowVideo(tag);
        Settle();
    }
    // Each failure gives the request its answer first and then raises the event, once each.
    EXPECT_THAT(m_answers, ElementsAre("a failed", "event", "b failed", "event", "c failed", "event"));
    EXPECT_TRUE(Orvex::RewardedVideo().IsLoaded());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RewardedVideoTest, AShowDuringAnotherFailsAloneAndACallbackMayStartTheNext) {
    StartAds();
    const auto showNext = [this] {
        m_answers.push_back("first paid");
        ShowVideo("next");
    };
    Orvex::RewardedVideo().Show(showNext, Answer("first failed"), "first");
    ShowVideo("same frame");
    RunFor(1);
    ShowVideo("on screen");
    // One second has gone by already, so this makes eight in all, enough for the first video and
    // for the one that its callback starts, at three seconds each.
    RunFor(7);
    EXPECT_THAT(m_answers, ElementsAre("same frame failed", "on screen failed", "first paid", "next paid"));
}

TEST_F(RewardedVideoTest, ACallbackThatThrowsCostsNoLaterVideo) {
    // With a single ad unit, the second video can come only from a reload of the same unit. The
    // exception must not cut that reload off.
    ServiceConfig().Android.UseExtraRewardedVideoFeatures = false;
    StartAds();
    Orvex::RewardedVideo().Show([] { throw std::runtime_error("the screen is gone"); }, {}, "tag");
    WatchToTheEnd();
    // The exception is logged as one error; taking it here keeps it apart from errors that were
    // not expected.
    EXPECT_EQ(TakeErrors(), 1);
    ShowVideo();
    WatchToTheEnd();
    EXPECT_THAT(m_answers, ElementsAre("tag paid"));
}

}  // namespace
}  // namespace tests
