/*
 * Checks which ad answers a request for a fullscreen ad, an interstitial or a rewarded video, and
 * that a request gets one answer. SetUp prices interstitials above videos and keeps the banner
 * from loading at the start. The tests wait until both formats are loaded, because the choice by
 * price needs both. Request() sends a tagged request and reads the chosen format off the recorded
 * MAX calls, while the callbacks made by Answer() leave their texts in m_answers in the order in
 * which they ran.
 */
#include "sdk/ads/OrvexFullscreenAdWrapper.h"
#include "tests/sdk/ads/AdsTest.h"

namespace tests {
namespace {

using namespace testing;
using ZandrelGames::OrvexModule::OrvexFullscreenAdWrapper;

/// Interstitials that pay 900 cents a thousand, rewarded videos that pay 400.
class FullscreenAdWrapperTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        AllowAllFormats();
        Config().AutoLoadBannerAfterInit = false;
        World().ads.revenueByUnit = {{"interstitial-fast", 0.009},
                                     {"interstitial-main", 0.009},
                                     {"rewarded-fast", 0.004},
                                     {"rewarded-main", 0.004}};
    }

    /// Serves one request, lets it end, and names what MAX was asked to show for it.
    std::string Request(const std::string& tag) {
        // The show calls of earlier requests stay on record, so these counts tell this request's
        // show from theirs. A request that is turned down adds no call to either list and comes
        // out as "nothing".
        const std::size_t interstitials = UnitsOf("ShowInterstitial").size();
        const std::size_t videos = UnitsOf("ShowRewarded").size();
        OrvexFullscreenAdWrapper::ShowFullscreenAd(Answer(tag + " paid"), Answer(tag + " failed"), tag);
        WatchToTheEnd();
        if (UnitsOf("ShowInterstitial").size() > interstitials) return "interstitial";
        return UnitsOf("ShowRewarded").size() > videos ? "rewarded" : "nothing";
    }

    std::vector<engine::Value> Repurposes() const {
        std::vector<engine::Value> found;
        for (const engine::Value& call : CallsTo("firebase", "LogEvent")) {
            if (call["name"].AsString() == "ad_format_repurpose") found.push_back(call["parameters"]);
        }
        return found;
    }
};

TEST_F(FullscreenAdWrapperTest, InterstitialsThatPayMoreServeTwiceInARowAndThenAVideo) {
    StartAds();
    ASSERT_TRUE(RunUntil([] { return Orvex::Interstitial().IsLoaded() && Orvex::RewardedVideo().IsLoaded(); }));
    RunFor(1);
    Texts served;
    for (const char* tag : {"a", "b", "c", "d", "e", "f"}) served.push_back(Request(tag));
    EXPECT_THAT(served,
                ElementsAre("interstitial", "interstitial", "rewarded", "interstitial", "interstitial", "rewarded"));
    EXPECT_THAT(m_answers, ElementsAre("a paid", "b paid", "c paid", "d paid", "e paid", "f paid"));
    // One event for each request that an interstitial answered: a, b, d and e. The requests c and
    // f got a video and report nothing.
    ASSERT_THAT(Repurposes(), SizeIs(4));
    const engine::Value first = Repurposes().front();
    EXPECT_EQ(first["request_format"].AsString(), "rewarded_video");
    EXPECT_EQ(first["displayed_format"].AsString(), "interstitial");
    // Dollars an impression become cents a thousand: 0.009 * 1000 * 100 = 900 for the
    // interstitial, and 400 for the video.
    EXPECT_DOUBLE_EQ(first["ecpm_interstitial"].AsDouble(), 0.009 * 100000);
    EXPECT_DOUBLE_EQ(first["ecpm_rewardedVideo"].AsDouble(), 0.004 * 100000);
    EXPECT_TRUE(first["rewarded_video_loaded"].IsNone()) << "Firebase drops boolean parameters";

    // A plain interstitial afterwards answers no request.
    Orvex::Interstitial().Show("game");
    WatchToTheEnd();
    EXPECT_THAT(m_answers, SizeIs(6));
}

TEST_F(FullscreenAdWrapperTest, EveryRequestAnswersOnceEvenWhenTheInterstitialCannotShow) {
    Config().InterstitialShowCap = 60;
    StartAds();
    ASSERT_TRUE(RunUntil([] { return Orvex::Interstitial().IsLoaded() && Orvex::RewardedVideo().IsLoaded(); }));
    RunFor(1);
    OrvexFullscreenAdWrapper::ShowFullscreenAd(Answer("a paid"), Answer("a failed"), "a");
    // Sent before a frame has passed, while the first request still holds the interstitial. It is
    // refused on the spot, whereas a is paid when its ad ends, so b's answer comes first.
    OrvexFullscreenAdWrapper::ShowFullscreenAd(Answer("b paid"), Answer("b failed"), "b");
    WatchToTheEnd();
    EXPECT_THAT(m_answers, ElementsAre("b failed", "a paid"));

    // Capped now: the interstitial that is chosen refuses, and the request fails at once.
    EXPECT_EQ(Request("c"), "nothing");
    EXPECT_THAT(m_answers, ElementsAre("b failed", "a paid", "c failed"));
    EXPECT_THAT(Logged("Won't show interstitial. Wait "), SizeIs(1));
    EXPECT_EQ(Request("d"), "rewarded") << "the second in a row is due to go to a video";
    EXPECT_THAT(m_answers, ElementsAre(_, _, _, "d paid"));
}

// An interstitial already on screen turns the request down without an event. Kept until that interstitial closed, the
// request would be paid by an ad that was never its own.
TEST_F(FullscreenAdWrapperTest, ARequestThatMeetsAnInterstitialOnScreenFailsAtOnceAndIsNotPaidByItsClose) {
    StartAds();
    ASSERT_TRUE(RunUntil([] { return Orvex::Interstitial().IsLoaded() && Orvex::RewardedVideo().IsLoaded(); }));
    RunFor(1);
    Orvex::Interstitial().Show("game");
    // Gives the interstitial time to come up; the assertion that follows makes sure that the
    // request really meets one on screen.
    Settle();
    ASSERT_TRUE(Orvex::Interstitial().IsShowing());
    OrvexFullscreenAdWrapper::ShowFullscreenAd(Answer("a paid"), Answer("a failed"), "a");
    EXPECT_THAT(m_answers, ElementsAre("a failed"));
    WatchToTheEnd();
    EXPECT_FALSE(Orvex::Interstitial().IsShowing());
    // The list is compared again after the close, since a callback left waiting would add "a paid"
    // behind the failure.
    EXPECT_THAT(m_answers, ElementsAre("a failed"));
}

}  // namespace
}  // namespace tests
