/*
 * Runs the whole ads module against recorded vendor calls and checks what it sends, logs and
 * remembers: retry waits, show caps, revenue events, banner refreshes, configuration checks and
 * console rows. A test first changes the configuration and the simulated world, then calls
 * StartAds, and from there moves the clock on with RunFor, Settle or WatchToTheEnd. Results are
 * read from m_calls, m_log, m_answers and the module's own getters. Relaunch begins another run
 * inside the same test, after which the settings are made and the modules started again.
 */
#include "engine/console/DebugConsole.h"
#include "sdk/ads_applovin/ApplovinMediationService.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/foundation/framework/managers/GlobalEventsManager.h"
#include "sdk/foundation/inventory/Hollin.h"
#include "tests/sdk/ads/AdsTest.h"

namespace tests {
namespace {

using namespace testing;
using engine::DebugConsole;
using Mode = platform::StandInBehaviour::Mode;
using AdControllerTest = AdsTest;

TEST_F(AdControllerTest, LoadRetriesBackOffFromTwoSecondsToSixtyFourAndStartAgainAfterALoad) {
    AllowAllFormats();
    ServiceConfig().Android.UseExtraInterstitialFeatures = false;
    World().ads.unfilledUnits = {"interstitial-main"};
    StartAds();
    const auto loads = [this] { return UnitsOf("LoadInterstitial").size(); };
    // Stops as soon as the first retry has gone out, so the next two runs measure the second wait
    // from there: at 3.9 s nothing has come, at 4.1 s the third load has.
    ASSERT_TRUE(RunUntil([&] { return loads() == 2; }));
    RunFor(3.9f);
    EXPECT_EQ(loads(), 2u);
    RunFor(0.2f);
    EXPECT_EQ(loads(), 3u) << "the second retry comes 4 s after the first";
    // The four waits of 8, 16, 32 and 64 s bring loads four to seven, and the extra second lets
    // the seventh fail too. That failure logs a second wait of 64 s, which shows that doubling
    // stops there.
    RunFor(8 + 16 + 32 + 64 + 1);
    EXPECT_THAT(
        Logged("Retrying to load InterstitialAd in"),
        ElementsAre("Retrying to load InterstitialAd in 2 seconds", "Retrying to load InterstitialAd in 4 seconds",
                    "Retrying to load InterstitialAd in 8 seconds", "Retrying to load InterstitialAd in 16 seconds",
                    "Retrying to load InterstitialAd in 32 seconds", "Retrying to load InterstitialAd in 64 seconds",
                    "Retrying to load InterstitialAd in 64 seconds"));
    // Counts failures, not retries sent: seven loads have failed, and the retry for the seventh is
    // still waiting.
    EXPECT_EQ(Orvex::Interstitial().RetryAttempt(), 7);

    // The waits are in game time: a stopped game holds the next retry back.
    World().ads.unfilledUnits.clear();
    // Seventy seconds would be more than the pending wait of 64 s if it ran in real time, yet the
    // count of loads stays at seven.
    Time::SetScale(0);
    RunFor(70);
    EXPECT_EQ(loads(), 7u);
    Time::SetScale(1);
    // A little of the 64 s wait had passed before the game was stopped, so another 64 s is enough
    // for the retry to fire and, with the unit filled again, to succeed.
    RunFor(64);
    EXPECT_TRUE(Orvex::Interstitial().IsLoaded());
    EXPECT_EQ(Orvex::Interstitial().RetryAttempt(), 0);

    // The ad in hand can still be shown; it is the load that follows it which fails. Since the
    // success set the attempt count back to 0, that failure waits 2 s and not 64.
    World().ads.unfilledUnits = {"interstitial-main"};
    Orvex::Interstitial().Show("tag");
    WatchToTheEnd();
    EXPECT_THAT(Logged("Retrying to load InterstitialAd in"),
                ElementsAre(_, _, _, _, _, _, _, EndsWith("in 2 seconds")));

    SetOnline(false);
    // The count is taken while the last 2 s retry may still be pending. The next 3 s let it run
    // out offline, and the explicit Load then fails as well; neither may add a line.
    const auto before = Logged("Retrying").size();
    RunFor(3);
    Orvex::Interstitial().Load();
    RunFor(70);
    EXPECT_EQ(Logged("Retrying").size(), before) << "offline, a failure waits for the network instead";
}

TEST_F(AdControllerTest, ShowCapsOutlastARelaunch) {
    AllowAllFormats();
    Config().InterstitialShowCap = 60;
    Config().AppOpenShowCap = 120;
    StartAds();
    RunFor(1);
    Orvex::Interstitial().Show("first");
    WatchToTheEnd();
    // Unlike the interstitial, the app-open ad is loaded by hand here before it is shown.
    Orvex::AppOpen().Load();
    Settle();
    Orvex::AppOpen().Show("first");
    WatchToTheEnd();
    ASSERT_TRUE(Orvex::Interstitial().IsCapped());
    ASSERT_EQ(UnitsOf("ShowInterstitial").size(), 1u);

    Relaunch();
    // The recorded calls outlive the relaunch, so they are cleared here; otherwise the first run's
    // ShowInterstitial would spoil the checks below that nothing was shown.
    m_calls.clear();
    AllowAllFormats();
    StartAds();
    Orvex::Interstitial().Capped.Add(Answer("interstitial capped"));
    Orvex::AppOpen().Capped.Add(Answer("app open capped"));
    Orvex::Interstitial().FailedToShow.Add(Answer("interstitial failed"));
    // AllowAllFormats has just set InterstitialShowCap to 0, so a cooldown between 40 and 60 s
    // comes from the time stored in the first run and not from this run's settings.
    EXPECT_THAT(Orvex::Interstitial().Cooldown(), AllOf(Gt(40), Le(60)));
    EXPECT_THAT(Orvex::AppOpen().Cooldown(), AllOf(Gt(100), Le(120)));
    Orvex::AppOpen().Load();
    Settle();
    Orvex::Interstitial().Show("second");
    Orvex::AppOpen().Show("second");
    Settle();
    // A capped interstitial reports its failure to show before it reports the cap, and both come
    // before the app-open answer because it was asked second. A change in the order of these
    // events fails here.
    EXPECT_THAT(m_answers, ElementsAre("interstitial failed", "interstitial capped", "app open capped"));
    EXPECT_THAT(UnitsOf("ShowInterstitial"), IsEmpty());
    EXPECT_THAT(UnitsOf("ShowAppOpen"), IsEmpty());
    EXPECT_THAT(Logged("Won't show interstitial. Wait "), SizeIs(1));
    EXPECT_THAT(Logged("Can't show open ads. Wait "), SizeIs(1));

    // The interstitial had at most 60 s left, so 61 s ends its cap, and the show that follows is
    // the only one recorded since the calls were cleared.
    RunFor(61);
    Orvex::Interstitial().Show("third");
    WatchToTheEnd();
    EXPECT_THAT(UnitsOf("ShowInterstitial"), SizeIs(1));
}

TEST_F(AdControllerTest, AFirstRunCapsFromTheStartAndALaterRunKeepsTheStoredTime) {
    AllowAllFormats();
    Config().FirstInterstitialShowCap = 90;
    StartAds();
    EXPECT_THAT(Orvex::Interstitial().Cooldown(), AllOf(Gt(85), Le(90)));
    ZandrelGames::Nubrel::GlobalEventsManager::Save().Raise();
    // Outlasts the 90 s cap of the first run. In the second run a stored time has therefore
    // expired, while a cap begun afresh would still have about 90 s to go, so IsCapped tells the
    // two apart.
    RunFor(100);

    Relaunch();
    AllowAllFormats();
    // Set again so that the second run would be capped if it were taken for a first one.
    Config().FirstInterstitialShowCap = 90;
    StartAds();
    EXPECT_FALSE(Orvex::Interstitial().IsCapped());
}

/// The calls that the revenue of one impression makes, as "vendor name".
Texts RevenueCalls(const std::vector<engine::Value>& calls) {
    Texts sent;
    for (const engine::Value& call : calls) {
        const std::string to = call["to"].AsString();
        const std::string name = call["call"].AsString();
        // Revenue is labelled by its ad unit and events by their own name. Calls that match none
        // of the three conditions are dropped, and the rest keep the order in which they were
        // made.
        if (name == "TrackAdRevenue") sent.push_back("adjust revenue " + call["adUnit"].AsString());
        if (name == "TrackEvent") sent.push_back("adjust " + call["name"].AsString());
        if (name == "LogEvent" && to == "firebase") sent.push_back("firebase " + call["name"].AsString());
    }
    return sent;
}

TEST_F(AdControllerTest, AnImpressionsRevenueEventsArriveInOrder) {
    AllowAllFormats();
    ServiceConfig().Android.UseExtraInterstitialFeatures = false;
    // Keeps the loads and impressions of the other formats out of the sequence, which is compared
    // element by element.
    Config().AutoLoadBannerAfterInit = Config().AutoLoadRewardedVideoAfterInit = false;
    Config().AdImpressionCountEventThresholds = {1};
    World().ads.revenueByUnit["interstitial-main"] = 0.6;  // 600 dollars a thousand, 60 cents
    StartAds();
    ASSERT_TRUE(Orvex::Interstitial().IsLoaded());
    // Marks the end of the start-up calls, so that the list below begins with the show.
    const std::size_t before = m_calls.size();

    Orvex::Interstitial().Show("victory");
    WatchToTheEnd();
    const Texts sent = RevenueCalls({m_calls.begin() + static_cast<std::ptrdiff_t>(before), m_calls.end()});
    // An eCPM of 600 passes the thresholds 500 and 100 but not 1000, and the higher one is sent
    // first. A total of 60 cents passes 50 but not 100, and the first impression meets the count
    // threshold of 1. The closing inter_loaded belongs to the next ad, loaded after this one
    // ended.
    EXPECT_THAT(sent,
                ElementsAre("adjust ecpmGreaterThan500", "firebase ecpmGreaterThan500", "adjust ecpmGreaterThan100",
                            "firebase ecpmGreaterThan100", "adjust revenue interstitial-main", "firebase ad_impression",
                            "firebase cumulativeRevenueGreaterThan50", "adjust cumulativeRevenueGreaterThan50",
                            "adjust cumulativeRevenueCountGreaterThan50", "firebase ad_revenue_total",
                            "firebase adimpsx1", "adjust adimpsx1", "firebase inter_loaded"));
    const auto revenue = CallsTo("adjust", "TrackAdRevenue").back();
    EXPECT_EQ(revenue["source"].AsString(), "applovin_max_sdk");
    EXPECT_DOUBLE_EQ(revenue["revenue"].AsDouble(), 0.6);
    EXPECT_DOUBLE_EQ(Orvex::CumulativeRevenue(), 0.6);

    // The next impression crosses no threshold that the first one did.
    const std::size_t second = m_calls.size();
    Orvex::Interstitial().Show("victory");
    WatchToTheEnd();
    // The eCPM events belong to one impression and so come again, four in all. The total is now
    // 120 cents, which newly passes 100 but not 200; the events for 50 cents and for one
    // impression are not repeated.
    EXPECT_THAT(RevenueCalls({m_calls.begin() + static_cast<std::ptrdiff_t>(second), m_calls.end()}),
                ElementsAre(StartsWith("adjust ecpm"), _, _, _, "adjust revenue interstitial-main",
                            "firebase ad_impression", "firebase cumulativeRevenueGreaterThan100",
                            "adjust cumulativeRevenueGreaterThan100", "adjust cumulativeRevenueCountGreaterThan100",
                            "firebase ad_revenue_total", "firebase inter_loaded"));
}

TEST_F(AdControllerTest, ADestinationThatIsOffOrAbsentSkipsOnlyItsOwnSends) {
    AllowAllFormats();
    ServiceConfig().Android.UseExtraRewardedVideoFeatures = false;
    Config().AutoLoadBannerAfterInit = false;
    Config().SendAdRevenueEventsToAdjust = false;
    StartAds();
    ShowVideo();
    WatchToTheEnd();
    // The player is still paid and Firebase still gets its ad_impression; only the Adjust revenue
    // call is replaced by a log line.
    EXPECT_THAT(CallsTo("adjust", "TrackAdRevenue"), IsEmpty());
    EXPECT_THAT(Logged("Sending ad revenue events to Adjust is disabled."), SizeIs(1));
    EXPECT_THAT(RevenueCalls(CallsTo("firebase")), Contains("firebase ad_impression"));
    EXPECT_THAT(m_answers, ElementsAre("tag paid"));

    // No analytics service at all: the rest of the pipeline still runs.
    Relaunch();
    AllowAllFormats();
    ServiceConfig().Android.UseExtraRewardedVideoFeatures = false;
    // Spells out the start instead of calling StartAds, because StartPrerequisites would inject
    // the analytics and start Mirabo.
    ZandrelGames::OrvexModule::Services::Applovin::ApplovinMediationService::Inject();
    Orvex::Inject();
    ASSERT_TRUE(Start(ZandrelGames::HollinModule::Hollin::Instance()));
    SettleConsent();
    ASSERT_TRUE(Start(ZandrelGames::SolvaneModule::Solvane::Instance()));
    ASSERT_TRUE(Start(Orvex::Instance()));
    ASSERT_TRUE(RunUntil([] { return Orvex::RewardedVideo().IsLoaded(); }));
    // Only the difference is compared below, so revenue already counted before this video does not
    // matter.
    const double before = Orvex::CumulativeRevenue();
    ShowVideo("alone");
    WatchToTheEnd();
    // The first answer was given before the relaunch; m_answers belongs to the fixture and is not
    // emptied.
    EXPECT_THAT(m_answers, ElementsAre("tag paid", "alone paid"));
    EXPECT_DOUBLE_EQ(Orvex::CumulativeRevenue() - before, 0.018);
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(AdControllerTest, ABannerOnScreenRefreshesAndPaysForEachAdWhileAHiddenOneWaits) {
    AllowAllFormats();
    ServiceConfig().Android.UseExtraBannerFeatures = false;
    World().ads.refreshSeconds = 10;
    StartAds();
    ASSERT_EQ(VisibleBanner(), "banner-main");
    EXPECT_EQ(Orvex::BannerImpressionCount(), 1);
    RunFor(10.5f);
    EXPECT_EQ(Orvex::BannerImpressionCount(), 2);
    EXPECT_THAT(Logged("OnBannerAdLoaded: banner-main"), SizeIs(2));

    Orvex::Banner().Hide();
    // Would be time for three refreshes of 10 s if the clock ran while the banner is hidden.
    RunFor(30);
    EXPECT_EQ(Orvex::BannerImpressionCount(), 2);
    EXPECT_THAT(Logged("OnBannerAdLoaded: banner-main"), SizeIs(2));
    Orvex::Banner().Show();
    RunFor(10.5f);
    EXPECT_EQ(Orvex::BannerImpressionCount(), 3) << "its clock ran only while it was on screen";
    EXPECT_THAT(Logged("OnBannerAdLoaded: banner-main"), SizeIs(3));
}

TEST_F(AdControllerTest, ARepeatedImpressionIsReportedAndStillCounted) {
    AllowAllFormats();
    ServiceConfig().Android.UseExtraBannerFeatures = false;
    World().ads.refreshSeconds = 10;
    StartAds();
    // Collects the reason of each duplicate report sent to Firebase so far, and checks on the way
    // that no other kind of ad error is among them.
    const auto duplicates = [this] {
        Texts reasons;
        for (const engine::Value& call : CallsTo("firebase", "LogEvent")) {
            if (call["name"].AsString() != "ad_error_data") continue;
            EXPECT_EQ(call["parameters"]["ad_error_type"].AsString(), "RevenueDuplicate");
            reasons.push_back(call["parameters"]["ad_error_reason"].AsString());
        }
        return reasons;
    };

    // The unit's record is refilled by each new ad, and the networks take turns: no two impressions are alike.
    RunFor(20.5f);
    ASSERT_EQ(Orvex::BannerImpressionCount(), 3);
    EXPECT_THAT(duplicates(), IsEmpty());

    // With a single network left, the ads at the next two refreshes look like earlier ones. The
    // reason holds the time of about 10 s between impressions, which is the refresh interval, then
    // a bar and the revenue.
    World().ads.networks = {"Stand-in North"};
    RunFor(20);
    EXPECT_EQ(Orvex::BannerImpressionCount(), 5);
    EXPECT_THAT(duplicates(), ElementsAre(MatchesRegex("00:00:10\\.[0-9]+\\|0\\.0004"), _));
    EXPECT_DOUBLE_EQ(Orvex::CumulativeRevenue(), 5 * 0.0004) << "a repeated impression still counts";
}

TEST_F(AdControllerTest, TheConfigurationChecksNameEveryThresholdWithoutAnEvent) {
    using ZandrelGames::OrvexModule::OrvexConfig;
    using Kind = ZandrelGames::MiraboModule::EventProblems::Kind;
    EXPECT_EQ(OrvexConfig::ValidateEcpmEvents({100, 500, 1000}).kind, Kind::None);
    EXPECT_EQ(OrvexConfig::ValidateCumulativeRevenueEvents({50, 100, 200}).kind, Kind::None);
    EXPECT_EQ(OrvexConfig::ValidateAdImpressionCountEventThresholds({30, 50}).kind, Kind::None);

    // An empty list is only a warning, since it merely turns the events off, whereas a threshold
    // without an event is an error.
    const auto empty = OrvexConfig::ValidateEcpmEvents({});
    EXPECT_EQ(empty.kind, Kind::Warning);
    EXPECT_EQ(empty.text, "The list is empty. Thus, eCPM events will not be sent for this ad type.");
    // Thresholds 100 and 500 have events and are left out of the text; 7 and 9 are named in the
    // order of the list.
    const auto ecpm = OrvexConfig::ValidateEcpmEvents({100, 7, 500, 9});
    EXPECT_EQ(ecpm.kind, Kind::Error);
    EXPECT_EQ(ecpm.text, "These events are missing in Mirabo.Events:\necpmGreaterThan7\necpmGreaterThan9");
    // Each cumulative threshold needs two events, a plain one and a Count one, so the single
    // missing 7 gives two blocks with a blank line between them.
    EXPECT_EQ(OrvexConfig::ValidateCumulativeRevenueEvents({50, 7}).text,
              "These events are missing in Mirabo.Events:\ncumulativeRevenueGreaterThan7\n\n"
              "These events are missing in Mirabo.Events:\ncumulativeRevenueCountGreaterThan7");
    EXPECT_EQ(OrvexConfig::ValidateAdImpressionCountEventThresholds({30, 31}).text,
              "These events are missing in Mirabo.Events:\nadimpsx31");
    EXPECT_EQ(OrvexConfig::ValidateNoAds({}).text, "NoAds Item is null.");
    EXPECT_EQ(OrvexConfig::ValidateNoAds(Config().NoAdsItem).kind, Kind::None);
}

TEST_F(AdControllerTest, EveryFormatLoadsAndShowsFromTheConsole) {
    AllowAllFormats();
    // With automatic loading and showing off, what is loaded or shown below comes from a pressed
    // row.
    Config().AutoLoadBannerAfterInit = Config().AutoLoadInterstitialAfterInit = false;
    Config().AutoLoadRewardedVideoAfterInit = false;
    Config().AutoShowBannerAfterLoad = false;
    DebugConsole::Start();
    StartAds();
    RunFor(6);  // the panel builds itself a while after the start
    // A failed ASSERT_TRUE leaves only this lambda, not the test, so the steps after a missing row
    // still run.
    const auto press = [this](const std::string& row) {
        const auto found = DebugConsole::Find("Orvex/" + row);
        ASSERT_TRUE(found) << row;
        found->press();
        Settle();
    };
    // The row has to exist, because the result of Find is used without a check.
    const auto read = [](const std::string& row) { return DebugConsole::Find("Orvex/" + row)->read().ToString(); };
    press("ExpandOptions");
    // Written before any show, as the tag travels with the show and is read back as the placement
    // of each full-screen ad.
    DebugConsole::Find("Orvex/TestTag")->write(engine::Value("console"));

    press("BannerLoad");
    press("BannerShow");
    EXPECT_EQ(read("BannerIsShowing"), "True");
    EXPECT_TRUE(IsOnScreen("BannerAd"));
    press("BannerHide");
    EXPECT_FALSE(IsOnScreen("BannerAd"));
    EXPECT_EQ(read("BannerSource").empty(), false);

    press("MrecLoad");
    press("MrecShow");
    EXPECT_EQ(read("MrecIsShowing"), "True");
    press("MrecDestroy");

    struct FullScreen {
        std::string load, show, isLoaded, call;
    };
    for (const auto& [load, show, isLoaded, call] :
         {FullScreen{"InterstitialLoad", "InterstitialShow", "InterstitialIsLoaded", "ShowInterstitial"},
          FullScreen{"RewardedVideoLoad", "RewardedVideoShow", "RewardedVideoIsLoaded", "ShowRewarded"},
          FullScreen{"Load", "Show", "IsLoaded", "ShowAppOpen"}}) {
        press(load);
        EXPECT_EQ(read(isLoaded), "True") << load;
        press(show);
        EXPECT_TRUE(IsOnScreen("Ad")) << show;
        WatchToTheEnd();
        ASSERT_THAT(CallsTo("max", call), SizeIs(1)) << show;
        EXPECT_EQ(CallsTo("max", call).front()["placement"].AsString(), "console");
    }
    EXPECT_THAT(Logged("Rewarded Video watched"), SizeIs(1));
    EXPECT_THAT(read("InterstitialEcpm"), Not(IsEmpty()));
}

TEST_F(AdControllerTest, TheConsoleShowsEachCapAndTheLastRecordsInPlainNumbers) {
    AllowAllFormats();
    ServiceConfig().Android.UseExtraInterstitialFeatures = false;
    // Has to follow AllowAllFormats, which sets this cap to 0.
    Config().InterstitialShowCap = 45;
    World().ads.revenueByUnit["interstitial-main"] = 0.01;
    DebugConsole::Start();
    StartAds();
    RunFor(6);  // the panel builds itself a while after the start
    // Uses EXPECT_TRUE because ASSERT_TRUE cannot stand in a lambda that returns a value; a
    // missing row yields an empty one instead.
    const auto row = [](const std::string& name) {
        const auto found = DebugConsole::Find("Orvex/" + name);
        EXPECT_TRUE(found) << name;
        return found ? *found : engine::DebugRow{};
    };
    const auto read = [&row](const std::string& name) { return row(name).read().ToString(); };
    row("ExpandOptions").press();
    EXPECT_EQ(row("InterstitialIsCapped").sortPriority, 209);
    EXPECT_EQ(row("EcpmInDollar").sortPriority, 448) << "the app-open rows have no prefix";
    EXPECT_EQ(row("TestTag").sortPriority, 600);
    EXPECT_EQ(read("InterstitialEcpmEventThresholds"), "100,500,1000");
    EXPECT_EQ(read("InterstitialCumulativeRevenueEventThresholds"), "50,100,200");

    // The next show time lies 30 s in the past, and the row reads 0 and not a negative number.
    Orvex::Interstitial().SetNextShowTime(engine::DateTime::UtcNow().AddSeconds(-30));
    EXPECT_EQ(read("InterstitialIsCapped"), "False");
    EXPECT_EQ(read("InterstitialCooldown"), "0") << "a cap that has run out";

    // A tag is written first so that the empty placement below proves the clearing: without it the
    // show would carry "console".
    row("TestTag").write(engine::Value("console"));
    row("ClearTestTag").press();
    row("InterstitialShow").press();
    WatchToTheEnd();
    ASSERT_THAT(CallsTo("max", "ShowInterstitial"), SizeIs(1));
    EXPECT_EQ(CallsTo("max", "ShowInterstitial").front()["placement"].AsString(), "");
    EXPECT_EQ(read("InterstitialIsCapped"), "True");
    // About 4 s of the 45 s cap have gone by while the ad was watched, which leaves roughly 41.
    EXPECT_THAT(engine::ParseJson(read("InterstitialCooldown")).AsDouble(), AllOf(Gt(40), Le(45)));
    EXPECT_THAT(read("InterstitialNextShowTime"),
                MatchesRegex("[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}"));
    EXPECT_EQ(read("InterstitialRevenue"), "0.01");
    // An impression worth 0.01 dollars makes 10 dollars a thousand; this row gives that in cents,
    // 1000, and the next in dollars.
    EXPECT_EQ(read("InterstitialEcpm"), "1000");
    EXPECT_EQ(read("InterstitialEcpmInDollar"), "10");
    EXPECT_EQ(read("InterstitialId"), "interstitial-main");
}

}  // namespace
}  // namespace tests
