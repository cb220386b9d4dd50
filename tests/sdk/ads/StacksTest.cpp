/*
 * Follows the two-unit stacks from their first load to the choice and rotation of units. The tests
 * set prices, fill and time-outs on the simulated network, let time run, and read from the
 * recorded MAX calls which unit was loaded or shown. Banner, interstitial and video each have a
 * gate at the start: the first unit goes ahead alone until it answers or a time-out passes. The
 * fast banner also holds back the loads that the module asks for in the other two formats. Seconds
 * passed to RunFor() add up, so the checks within a test depend on their order.
 */
#include "sdk/ads_applovin/ApplovinMediationService.h"
#include "sdk/foundation/inventory/Hollin.h"
#include "tests/sdk/ads/AdsTest.h"

namespace tests {
namespace {

using namespace testing;
using Mode = platform::StandInBehaviour::Mode;
using ZandrelGames::OrvexModule::Services::Applovin::ApplovinMediationService;

/// The stacks as the game ships them: a fast and a main ad unit for the banner, the interstitial and the rewarded
/// video, priced as Config/StandIns says (the main unit pays more).
class StacksTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        AllowAllFormats();
    }

    /// Where the first call of that name, to that ad unit, stands among all calls; -1 when there is none.
    std::ptrdiff_t IndexOf(std::string_view call, std::string_view adUnitId) const {
        const auto found = std::ranges::find_if(m_calls, [&](const engine::Value& each) {
            return each["call"].AsString() == call && each["adUnitId"].AsString() == adUnitId;
        });
        return found == m_calls.end() ? -1 : found - m_calls.begin();
    }

    /// Shows an interstitial, lets it end and reload, and gives the ad unit that MAX was asked to show.
    std::string ShowInterstitial() {
        Orvex::Interstitial().Show("tag");
        WatchToTheEnd();
        // A refused show makes no call, and the last entry is then that of an earlier show. There
        // has to be at least one on record.
        return UnitsOf("ShowInterstitial").back();
    }
    std::string WatchVideo() {
        ShowVideo();
        WatchToTheEnd();
        return UnitsOf("ShowRewarded").back();
    }
};

TEST_F(StacksTest, AShowGoesToTheLoadedUnitThatPaysBestAndTiesGoToTheFastOne) {
    StartAds();
    ASSERT_TRUE(RunUntil([] { return Orvex::Interstitial().IsLoaded(); }));
    Settle();
    EXPECT_EQ(ShowInterstitial(), "interstitial-main");

    // A loaded ad keeps the price it was loaded with, so the new price takes effect only with the
    // next load.
    World().ads.revenueByUnit["interstitial-main"] = 0.006;
    ShowInterstitial();  // reloads the main unit at the fast unit's price
    EXPECT_EQ(ShowInterstitial(), "interstitial-fast");
}

TEST_F(StacksTest, AUnitThatPaidBestButHoldsNoAdIsPassedOver) {
    StartAds();
    ASSERT_TRUE(RunUntil([] { return Orvex::Interstitial().IsLoaded(); }));
    Settle();
    // The ad that the main unit already holds is not touched. It is shown once more, and only the
    // reload after it finds nothing.
    World().ads.unfilledUnits = {"interstitial-main"};
    EXPECT_EQ(ShowInterstitial(), "interstitial-main");
    ASSERT_FALSE(Logged("OnInterstitialLoadFailed: interstitial-main").empty());

    // Passing over the empty unit is not a failed show, so this listener must stay quiet.
    Orvex::Interstitial().FailedToShow.Add(Answer("failed"));
    EXPECT_EQ(ShowInterstitial(), "interstitial-fast");
    EXPECT_THAT(m_answers, IsEmpty());
}

TEST_F(StacksTest, TheFirstUnitLoadsAloneUntilItAnswersOrTheGateTimesOut) {
    // Loads asked for from above would load every unit at once, so none are asked for here.
    const auto loadNothingAtTheStart = [] {
        AllowAllFormats();
        Config().AutoLoadBannerAfterInit = Config().AutoLoadInterstitialAfterInit = false;
        Config().AutoLoadRewardedVideoAfterInit = false;
    };
    loadNothingAtTheStart();
    // MAX never answers an interstitial load, so only the time-out can open that gate. It falls
    // between 9 and 10.5 seconds after the start.
    World().vendors["max"] = {.mode = Mode::Silent, .only = {"LoadInterstitial"}};
    StartAds();
    EXPECT_THAT(UnitsOf("LoadInterstitial"), ElementsAre("interstitial-fast"));
    RunFor(9);
    EXPECT_THAT(UnitsOf("LoadInterstitial"), ElementsAre("interstitial-fast"));
    RunFor(1.5f);
    EXPECT_THAT(UnitsOf("LoadInterstitial"), ElementsAre("interstitial-fast", "interstitial-main"));
    EXPECT_THAT(Logged("[MULTIINTERAD] First interstitial timeout. Continue..."), SizeIs(1));
    EXPECT_THAT(UnitsOf("LoadRewarded"), ElementsAre("rewarded-fast", "rewarded-main")) << "after its first loaded";

    // A failure opens the gate at once, and the first unit tries again with the others.
    Relaunch();
    // The calls of the first run would otherwise mix with those of the second. The configuration
    // is set again as well, before the new start.
    m_calls.clear();
    loadNothingAtTheStart();
    World().ads.unfilledUnits = {"rewarded-fast"};
    StartAds();
    // The first entry is the lone attempt, which fails; the other two are the round in which both
    // units load together. No time has to pass between them beyond the start itself.
    EXPECT_THAT(UnitsOf("LoadRewarded"), ElementsAre("rewarded-fast", "rewarded-fast", "rewarded-main"));
    EXPECT_TRUE(Orvex::RewardedVideo().IsLoaded());
}

TEST_F(StacksTest, TheCurrentVideoUnitYieldsOnceItHasBeenChosenForTwoMinutes) {
    Config().AutoLoadBannerAfterInit = false;
    StartAds();
    ASSERT_TRUE(RunUntil([] { return Orvex::RewardedVideo().IsLoaded(); }));
    Settle();
    EXPECT_EQ(WatchVideo(), "rewarded-main");
    // 100 seconds and the length of a video stay below the 120 after which the unit loses its
    // place.
    RunFor(100);
    EXPECT_EQ(WatchVideo(), "rewarded-main");
    // Now the 120 are passed, counted from the first choice of the main unit. Being chosen again
    // in between did not start the count anew, since only 20 seconds and a video have gone by
    // since then.
    RunFor(20);
    EXPECT_EQ(WatchVideo(), "rewarded-fast") << "the main unit lost its place, though it pays more";
    // Once the fast unit has had its turn, the price decides again.
    EXPECT_EQ(WatchVideo(), "rewarded-main");

    // Zero turns the forced switch off, so 300 seconds make no difference.
    ServiceConfig().Android.RewardedVideoForceSwitchInterval = 0;
    RunFor(300);
    EXPECT_EQ(WatchVideo(), "rewarded-main");
}

TEST_F(StacksTest, TheFastBannerHoldsTheOtherFormatsBackUntilItShows) {
    // The stacks load their own units whatever the banner does; what is held back is what the module asks for.
    ServiceConfig().Android.UseExtraInterstitialFeatures = false;
    ServiceConfig().Android.UseExtraRewardedVideoFeatures = false;
    StartAds();
    const auto shown = IndexOf("ShowView", "banner-fast");
    // IndexOf() gives -1 for a call that was not made, and any later load would come after that.
    // The banner must therefore be known to have been shown before the order means anything.
    ASSERT_GE(shown, 0);
    EXPECT_GT(IndexOf("LoadInterstitial", "interstitial-main"), shown);
    EXPECT_GT(IndexOf("LoadRewarded", "rewarded-main"), shown);
    EXPECT_THAT(Logged("[INTERBUSINESS] Load is blocked, will load once unblocked..."), SizeIs(1));
    EXPECT_EQ(VisibleBanner(), "banner-fast");
    EXPECT_TRUE(Orvex::Interstitial().IsLoaded());
}

TEST_F(StacksTest, AFastBannerThatNeverFillsReleasesTheOthersAtItsTimeOut) {
    ServiceConfig().Android.UseExtraInterstitialFeatures = false;
    ServiceConfig().Android.UseExtraRewardedVideoFeatures = false;
    // The fast banner is refused again and again, which leaves the time-out as the only way out of
    // its phase.
    World().ads.unfilledUnits = {"banner-fast"};
    StartAds();
    EXPECT_THAT(UnitsOf("LoadInterstitial"), IsEmpty());
    EXPECT_THAT(UnitsOf("LoadAppOpen"), IsEmpty()) << "it is never loaded at the start";
    Orvex::AppOpen().Load();
    EXPECT_THAT(UnitsOf("LoadAppOpen"), SizeIs(1)) << "it is never held back";
    // Four seconds are still too few and the fifth releases both formats, each with its single
    // unit.
    RunFor(4);
    EXPECT_THAT(UnitsOf("LoadInterstitial"), IsEmpty());
    RunFor(1);
    EXPECT_THAT(UnitsOf("LoadInterstitial"), ElementsAre("interstitial-main"));
    EXPECT_THAT(UnitsOf("LoadRewarded"), ElementsAre("rewarded-main"));
    EXPECT_THAT(Logged("[BANNERBUSINESS] Fast banner timeout! Continue normally"), SizeIs(1));
    EXPECT_THAT(Logged("Load request made! Current banner is fast banner"), SizeIs(Gt(1))) << "retried meanwhile";
    EXPECT_THAT(Logged("[BANNERBUSINESS] Switch to mutli banner"), SizeIs(1)) << "the phase ends once";

    // The multi banner takes over, and shows the main unit, the only one with an ad, as soon as it has loaded; the
    // empty fast unit is left alone however often the polls and the refreshes come.
    Settle();
    EXPECT_TRUE(Orvex::Banner().IsLoaded());
    EXPECT_EQ(VisibleBanner(), "banner-main");
    RunFor(60);
    EXPECT_EQ(VisibleBanner(), "banner-main");
    EXPECT_TRUE(Orvex::Banner().IsShowing());
}

TEST_F(StacksTest, AFastBannerThatFillsOnARetryEndsThePhaseOnce) {
    // Far longer than this test runs, so that the phase can be ended only by a banner that fills.
    ServiceConfig().Android.FastBannerTimeout = 30;
    World().ads.unfilledUnits = {"banner-fast"};
    StartAds();
    RunFor(2.5f);  // two failures
    World().ads.unfilledUnits.clear();
    RunFor(4);
    // Two attempts failed and the third filled. A fourth request would mean that the retries went
    // on after the success.
    ASSERT_THAT(Logged("Load request made! Current banner is fast banner"), SizeIs(3));
    EXPECT_EQ(VisibleBanner(), "banner-fast");
    EXPECT_THAT(Logged("[BANNERBUSINESS] Fast banner loaded or timed out"), SizeIs(1));
    // Time for a leftover retry or time-out to end the phase again, which would log the switch and
    // start the selection twice.
    RunFor(10);
    EXPECT_THAT(Logged("[BANNERBUSINESS] Switch to mutli banner"), SizeIs(1));
    EXPECT_THAT(Logged("[MULTIBANNERAD] Start select banner routine"), SizeIs(1));
}

TEST_F(StacksTest, TheMultiBannerSwitchesToTheBestPaidUnitAndRotatesTheOneUpTooLong) {
    // The clock reads 4, 6, 16, 26 and 36 seconds at the checks below. The main unit goes up at
    // the poll at 5 seconds, so its 20 seconds are over at 25.
    StartAds();
    ASSERT_EQ(VisibleBanner(), "banner-fast");
    RunFor(4);
    EXPECT_EQ(VisibleBanner(), "banner-fast");
    RunFor(2);
    EXPECT_EQ(VisibleBanner(), "banner-main") << "the first poll, 5 s in, finds that the main unit pays more";
    RunFor(10);
    EXPECT_EQ(VisibleBanner(), "banner-main");
    RunFor(10);
    EXPECT_EQ(VisibleBanner(), "banner-fast") << "after 20 s up, the main unit yields to the one unseen longest";
    RunFor(10);
    EXPECT_EQ(VisibleBanner(), "banner-main");
    // Only the change to the fast unit was forced. The way back to the main unit is an ordinary
    // choice by price.
    EXPECT_THAT(Logged("forcing switch"), SizeIs(1));
}

TEST_F(StacksTest, TheAdFreeItemBoughtInTheFastPhaseEndsItForGood) {
    ServiceConfig().Android.UseExtraRewardedVideoFeatures = false;
    // Zero means no time-out, so the other formats would wait for as long as the fast banner stays
    // empty.
    ServiceConfig().Android.FastBannerTimeout = 0;
    World().ads.unfilledUnits = {"banner-fast"};
    StartAds();
    RunFor(10);
    ASSERT_THAT(UnitsOf("LoadRewarded"), IsEmpty()) << "without a time-out, only a shown fast banner releases it";

    const std::size_t viewsBefore = UnitsOf("CreateBanner").size();
    ZandrelGames::HollinModule::Hollin::AddItem(kNoAdsItem, 1);  // which destroys the banner
    Settle();
    EXPECT_TRUE(Orvex::Banner().IsDestroyed());
    // Destroying the banner ends its phase too, and the video, which the item does not take away,
    // gets its held load.
    EXPECT_THAT(UnitsOf("LoadRewarded"), ElementsAre("rewarded-main"));
    // From here on a retry would be filled. A banner that came back would therefore be seen during
    // the two minutes that follow.
    World().ads.unfilledUnits.clear();
    RunFor(120);
    EXPECT_EQ(VisibleBanner(), "");
    EXPECT_THAT(UnitsOf("CreateBanner"), SizeIs(viewsBefore)) << "the retries that were due find the banner disabled";
    EXPECT_THAT(Logged("Fast banner loaded or timed out"), IsEmpty());
    EXPECT_TRUE(Orvex::Banner().IsDestroyed());
    ShowVideo();
    WatchToTheEnd();
    EXPECT_THAT(m_answers, ElementsAre("tag paid"));
}

TEST_F(StacksTest, TheAdFreeItemBoughtBeforeTheFastBannersTimeOutLeavesNoBannerToComeBackAfterIt) {
    ServiceConfig().Android.FastBannerTimeout = 5;
    World().ads.unfilledUnits = {"banner-fast"};
    StartAds();
    // The purchase has to come while the phase is still open; this makes sure that the time-out
    // has not passed yet.
    ASSERT_THAT(Logged("Fast banner timeout"), IsEmpty());
    const std::size_t viewsBefore = UnitsOf("CreateBanner").size();
    ZandrelGames::HollinModule::Hollin::AddItem(kNoAdsItem, 1);
    World().ads.unfilledUnits.clear();
    // Covers the five-second time-out with room to spare. It must find the phase over and do
    // nothing.
    RunFor(30);
    EXPECT_THAT(Logged("Fast banner timeout"), IsEmpty());
    EXPECT_THAT(Logged("Switch to mutli banner"), IsEmpty()) << "the destroyed banner took up its rotation";
    EXPECT_THAT(UnitsOf("CreateBanner"), SizeIs(viewsBefore));
    EXPECT_EQ(VisibleBanner(), "");
}

TEST_F(StacksTest, ALateSdkStillGetsEveryFormatWiredAndASilentOneLeavesTheModuleWaiting) {
    // Eleven seconds is longer than any of the start's own time-outs.
    World().vendors["max"] = {.delay = 11, .only = {"InitializeSdk"}};
    StartPrerequisites();
    // Start() gives up after the number of seconds passed to it; 15 leaves room for the 11 that
    // the SDK takes.
    EXPECT_EQ(Start(Orvex::Instance(), 15), ZandrelGames::InitializationResult::Initialized);
    Settle();
    EXPECT_TRUE(Orvex::Banner().Enabled());
    EXPECT_TRUE(Orvex::Interstitial().IsLoaded());
    ASSERT_TRUE(Orvex::RewardedVideo().IsLoaded());
    ShowVideo();
    WatchToTheEnd();
    EXPECT_THAT(m_answers, ElementsAre("tag paid"));

    // The silent case needs a module that has not started, so the game is launched afresh and set
    // up again.
    Relaunch();
    AllowAllFormats();
    World().vendors["max"] = {.mode = Mode::Silent, .only = {"InitializeSdk"}};
    StartPrerequisites();
    EXPECT_EQ(Start(Orvex::Instance(), 60), std::nullopt) << "still starting after a minute";
    EXPECT_EQ(ApplovinMediationService::Instance().State().Value(), ZandrelGames::InitializationResult::Initializing);
    // The service hands out no video until the SDK has answered, and the controller stays disabled
    // along with it.
    EXPECT_EQ(ApplovinMediationService::Instance().RewardedVideo(), nullptr);
    EXPECT_FALSE(Orvex::RewardedVideo().Enabled());
}

}  // namespace
}  // namespace tests
