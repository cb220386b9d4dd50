/*
 * Drives the ads module as a whole, with the other parts of the start around it: remote values,
 * the inventory, the network state and the mediation service. Most tests call StartAds(), change
 * one thing from outside, such as an item or the connection, and then read the effect from the
 * recorded MAX calls and the log. Configuration is set before the start, because the start acts on
 * it. The test of the start itself takes those steps one by one, and the test of the ad records
 * needs no module at all.
 */
#include "platform/device/DeviceInfo.h"
#include "sdk/ads/contract/AdRecords.h"
#include "sdk/ads/dummy/DummyMediationService.h"
#include "sdk/ads_applovin/ApplovinMediationService.h"
#include "sdk/analytics/AnalyticsHooks.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/foundation/inventory/Hollin.h"
#include "tests/sdk/ads/AdsTest.h"

#include <set>
#include <thread>

namespace tests {
namespace {

using namespace testing;
using ZandrelGames::HollinModule::Hollin;
using ZandrelGames::OrvexModule::AdDTO;
using ZandrelGames::OrvexModule::AdErrorDTO;
using ZandrelGames::OrvexModule::AdOpError;
using ZandrelGames::OrvexModule::AdRevenueDTO;

/// What the module itself adds: the ad-free item, the network coming back, and the rewarded video's hold on
/// interstitials.
class OrvexModuleTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        AllowAllFormats();
    }

    /// Without the stacks, which load their first unit whatever the module asks.
    static void UseSingleUnits() {
        // With these off, a format has one ad unit and loads when the module asks for it. A test
        // can then begin with a format that is not loaded, or tell a load that the module asked
        // for from one that a stack made.
        ServiceConfig().Android.UseExtraBannerFeatures = false;
        ServiceConfig().Android.UseExtraInterstitialFeatures = false;
        ServiceConfig().Android.UseExtraRewardedVideoFeatures = false;
    }
};

TEST(AdRecordsTest, KeepTheirUnitsInStep) {
    const AdDTO first;
    const AdDTO second;
    EXPECT_THAT(first.UID, SizeIs(36));
    EXPECT_NE(first.UID, second.UID);
    EXPECT_THAT((std::vector{first.Id, first.Format, first.Tag, first.MediationSource, first.Source, first.CreativeId,
                             first.Country, first.NetworkPlacement, first.RawData}),
                Each(IsEmpty()));
    EXPECT_EQ(first.WaterfallLatency, 0);
    EXPECT_EQ(first.Ecpm, 0);
    // The duration is already running on a fresh record, so the check is a narrow range and not
    // zero.
    EXPECT_THAT(first.LoadingDuration(), AllOf(Ge(0), Lt(0.01)));

    AdDTO ad;
    // Takes dollars an impression and stores cents a thousand: 0.0015 * 100000 = 150.
    ad.SetEcpm(0.0015);
    EXPECT_DOUBLE_EQ(ad.Ecpm, 150);

    AdRevenueDTO revenue;
    EXPECT_EQ(revenue.Revenue(), 0);
    EXPECT_EQ(revenue.Ecpm(), 0);
    revenue.SetRevenue(0.0015);
    EXPECT_DOUBLE_EQ(revenue.Ecpm(), 150);
    EXPECT_DOUBLE_EQ(revenue.EcpmInDollar(), 1.5);
    // Here the argument is cents a thousand, unlike the setter of the same name on AdDTO: 250 /
    // 100000 = 0.0025 dollars an impression. Either setter of this record brings the other figure
    // along.
    revenue.SetEcpm(250);
    EXPECT_DOUBLE_EQ(revenue.Revenue(), 0.0025);

    const AdErrorDTO error;
    EXPECT_EQ(error.Reason, std::nullopt);
    EXPECT_EQ(error.OpType, AdOpError::Unspecified);
}

TEST_F(OrvexModuleTest, TheAdFreeItemBoughtInPlayTakesEveryFormatButTheVideoAway) {
    // A single banner unit, so that the banner on view is the main one from the start and not the
    // stack's fast one.
    ServiceConfig().Android.UseExtraBannerFeatures = false;
    StartAds();
    ASSERT_FALSE(Orvex::NoAds());
    ASSERT_EQ(VisibleBanner(), "banner-main");
    Orvex::Mrec().Load();
    Settle();
    ASSERT_TRUE(Orvex::Mrec().IsLoaded());

    Hollin::AddItem(kNoAdsItem, 1);
    EXPECT_TRUE(Orvex::NoAds());
    EXPECT_EQ(VisibleBanner(), "");
    EXPECT_TRUE(Orvex::Banner().IsDestroyed());
    EXPECT_TRUE(Orvex::Mrec().IsDestroyed());
    EXPECT_THAT(Logged("NoAds: True"), SizeIs(1));

    // Taken before the refused show and used twice: the count must stand still under the item and
    // rise by exactly one after the item is gone.
    const std::size_t shown = UnitsOf("ShowInterstitial").size();
    Orvex::Interstitial().Show("tag");
    Orvex::Banner().Show();
    Settle();
    EXPECT_THAT(UnitsOf("ShowInterstitial"), SizeIs(shown));
    EXPECT_THAT(Logged("Interstitial is disabled"), SizeIs(1));
    EXPECT_THAT(Logged("Banner is disabled"), SizeIs(1));
    // The rewarded video is the one format that the item leaves alone, so this one runs to its end
    // and pays.
    ShowVideo();
    WatchToTheEnd();
    EXPECT_THAT(m_answers, ElementsAre("tag paid"));

    // A second arrival, and another item that goes while this one stays, change nothing.
    Hollin::AddItem(kNoAdsItem, 1);
    EXPECT_THAT(Logged("NoAds: True"), SizeIs(1));
    Hollin::AddItem("qp-Player-Coin", 10);
    Hollin::RemoveItem("qp-Player-Coin", 3);
    EXPECT_TRUE(Orvex::NoAds());

    // The item was added twice, one each time, so two have to go before the player owns none and
    // the ads are allowed again.
    Hollin::RemoveItem(kNoAdsItem, 2);
    EXPECT_FALSE(Orvex::NoAds());
    EXPECT_EQ(VisibleBanner(), "") << "the banner that the item took away does not come back by itself";
    Orvex::Interstitial().Show("tag");
    Settle();
    EXPECT_THAT(UnitsOf("ShowInterstitial"), SizeIs(shown + 1));
}

TEST_F(OrvexModuleTest, TheNetworkComingBackReloadsWhatIsNotLoaded) {
    // Nothing may load at the start, or there would be nothing left to reload when the network
    // returns. Turning off the automatic loads is not enough by itself, as the stacks would still
    // load their first units.
    Config().AutoLoadBannerAfterInit = Config().AutoLoadInterstitialAfterInit = false;
    Config().AutoLoadRewardedVideoAfterInit = false;
    UseSingleUnits();
    StartAds();
    const std::size_t calls = m_calls.size();

    SetOnline(false);
    EXPECT_THAT(Logged("Game is OFFLINE"), SizeIs(1));
    // Losing the connection asks for no load; the reloads belong to the return.
    EXPECT_THAT(Logged("Reloading"), IsEmpty());

    SetOnline(true);
    Settle();
    EXPECT_THAT(Logged("Game is ONLINE"), SizeIs(1));
    // The order is part of the check. The app open ad and the mrec are in the list too, although
    // the start has not loaded them.
    EXPECT_THAT(Logged("Reloading"),
                ElementsAre("Reloading banner after being online", "Reloading interstitial after being online",
                            "Reloading app open after being online", "Reloading mrec after being online",
                            "Reloading rewarded video after being online"));
    EXPECT_GT(m_calls.size(), calls);
    EXPECT_TRUE(Orvex::Interstitial().IsLoaded());
    EXPECT_TRUE(Orvex::RewardedVideo().IsLoaded());

    // What is loaded stays as it is.
    SetOnline(false);
    SetOnline(true);
    // Still the five lines of the first return: by now the five formats hold an ad, so the second
    // return has nothing to ask for.
    EXPECT_THAT(Logged("Reloading"), SizeIs(5));
}

TEST_F(OrvexModuleTest, UnderTheAdFreeItemOnlyTheVideoComesBackWithTheNetwork) {
    // Owned from the start, so the module comes up with NoAds already set. The video's automatic
    // load is off for the same reason as above: it must still be missing when the network returns.
    Hollin::Config().StartingItems = {{kNoAdsItem, 1}};
    Config().AutoLoadRewardedVideoAfterInit = false;
    UseSingleUnits();
    StartAds();
    ASSERT_TRUE(Orvex::NoAds());
    SetOnline(false);
    SetOnline(true);
    Settle();
    EXPECT_THAT(Logged("Reloading"), ElementsAre("Reloading rewarded video after being online"));
}

TEST_F(OrvexModuleTest, AClosedVideoHoldsOffTheNextInterstitialWithoutShorteningACap) {
    Config().RewardedVideoInterstitialCap = 30;
    ServiceConfig().Android.UseExtraRewardedVideoFeatures = false;
    StartAds();
    ASSERT_FALSE(Orvex::Interstitial().IsCapped());

    // A next show time in the past caps nothing, so whatever cooldown is found after the video
    // comes from the video alone.
    Orvex::Interstitial().SetNextShowTime(engine::DateTime::UtcNow().AddSeconds(-10));
    ShowVideo();
    RunFor(3.5f);  // it closes by itself after three seconds
    ASSERT_THAT(m_answers, ElementsAre("tag paid"));
    // The 30 seconds count from the close. The video closes about 3 seconds into the 3.5 that were
    // run, which leaves a little less than 30.
    EXPECT_THAT(Orvex::Interstitial().Cooldown(), AllOf(Gt(28), Le(30)));

    Orvex::Interstitial().SetNextShowTime(engine::DateTime::UtcNow().AddSeconds(60));
    ShowVideo("again");
    RunFor(3.5f);
    ASSERT_THAT(m_answers, ElementsAre("tag paid", "again paid"));
    // 60 seconds less the 3.5 that were run is about 56.5. Had the video's 30 replaced the longer
    // cap, less than 30 would be left here.
    EXPECT_THAT(Orvex::Interstitial().Cooldown(), AllOf(Gt(55), Le(57))) << "a longer cap stays as it was";
}

TEST_F(OrvexModuleTest, TheTesterVerdictIsReachedOnTheMainThreadWhereverTheAdvertisingIdComesFrom) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> judgedOn;
    // The listener notes the thread that it is called on, which shows where the verdict was
    // logged. Comparing the whole list afterwards also proves that the verdict was reached once.
    engine::Log::Written().Add([&judgedOn](engine::LogSeverity, std::string_view text) {
        if (text.find("Ad ID is in the testers list.") != std::string_view::npos)
            judgedOn.push_back(std::this_thread::get_id());
    });
    // The testers list holds this device's own advertising id, written as a JSON list. It has to
    // be in place before the start, which is when the verdict is reached.
    World().remoteValues.Set("adsTestDevices",
                             engine::ToJson(engine::ValueList{platform::DeviceInfo::Current().advertisingId}));
    StartAds();
    EXPECT_TRUE(Orvex::IsTesterDevice());
    EXPECT_THAT(judgedOn, ElementsAre(mainThread));
}

TEST_F(OrvexModuleTest, ASecondServiceLeavesTheFirstInPlace) {
    StartAds();
    ZandrelGames::OrvexModule::IMediationService* const first = Orvex::Service();
    // Registering is refused because a service is already there; the pointer, the name and the log
    // are each checked for it.
    ZandrelGames::OrvexModule::Services::Dummy::DummyMediationService::Instance().RegisterToModule();
    EXPECT_EQ(Orvex::Service(), first);
    EXPECT_EQ(Orvex::ServiceName(), "ApplovinMediationService");
    EXPECT_THAT(Logged("Registering Service: ApplovinMediationService"), SizeIs(2));
    EXPECT_THAT(Logged("Registering Service: DummyMediationService"), IsEmpty());

    // With the inventory available, the item decides about ads, and setting the state by hand is
    // only logged.
    Orvex::SetNoAdsActive();
    EXPECT_THAT(Logged("Attempting to set no ads active state when hollin is available. This will be ignored!"),
                SizeIs(1));
}

TEST_F(OrvexModuleTest, StartsItsServiceAfterRemoteValuesAndTheInventoryWhateverTheyReport) {
    Hollin::Config().StartingItems = {{kNoAdsItem, 1}};
    Hollin::Config().Enabled = false;
    // These calls stand in for StartAds(), so that the waiting between the steps can be seen:
    // Orvex is told to initialize while neither remote values nor the inventory have started.
    ZandrelGames::InjectAnalyticsBeforeFirstScene();
    ZandrelGames::OrvexModule::Services::Applovin::ApplovinMediationService::Inject();
    Orvex::Inject();
    ZandrelGames::InjectAnalyticsAfterFirstScene();
    Orvex::Instance().Initialize();
    Settle();
    EXPECT_THAT(Logged("Solvane is required for Orvex. Will continue after Solvane initialization"), SizeIs(1));
    // Solvane is started only after consent has been settled. Its end moves Orvex on to the next
    // wait, the one for the inventory.
    SettleConsent();
    ASSERT_TRUE(Start(ZandrelGames::SolvaneModule::Solvane::Instance()));
    EXPECT_THAT(Logged("Hollin is required for Orvex. Will continue after Hollin initialization"), SizeIs(1));
    EXPECT_THAT(CallsTo("max"), IsEmpty()) << "the service waits as well";

    // A disabled inventory ends in failure, and that is enough to let Orvex go on: it waits for an
    // outcome, not for a success. The ad-free starting item does not count then.
    EXPECT_EQ(Start(Hollin::Instance()), ZandrelGames::InitializationResult::FailedToInitialize);
    ASSERT_TRUE(RunUntil([] { return Orvex::Instance().Ready(); }));
    EXPECT_FALSE(Orvex::NoAds()) << "an inventory that failed owns nothing";
    EXPECT_THAT(Logged("NoAds Status: False"), SizeIs(1));
}

TEST_F(OrvexModuleTest, AControllerSaysWhyItLeavesAnAdAlone) {
    UseSingleUnits();
    // The banner has to be loaded but not on view, so that the Hide() that follows has nothing to
    // do.
    Config().AutoShowBannerAfterLoad = false;
    StartAds();
    ASSERT_TRUE(Orvex::Banner().IsLoaded());
    Orvex::Banner().Hide();
    EXPECT_THAT(CallsTo("max", "HideView"), IsEmpty());
    Orvex::Banner().Show();
    Orvex::Banner().Show();
    Orvex::Banner().Load();
    Orvex::Banner().Destroy();
    // Counted after the first Destroy(), which does reach MAX, so that the second can be shown to
    // add no call.
    const std::size_t destroyed = CallsTo("max", "DestroyView").size();
    Orvex::Banner().Destroy();
    Orvex::Interstitial().Load();
    Orvex::RewardedVideo().Load();
    Orvex::AppOpen().Load();
    Settle();
    // The app open ad is not loaded by the start, so the first Load() above is a real one, and
    // this second one finds the ad there.
    Orvex::AppOpen().Load();
    for (const char* reason : {"Banner is already hidden", "Banner is already showing", "Banner is already loaded",
                               "Banner is already destroyed", "Interstitial is already loaded",
                               "Rewarded Video is already loaded", "App open is already loaded"}) {
        EXPECT_THAT(Logged(reason), SizeIs(1)) << reason;
    }
    // Two calls to Show() and one ShowView: the repeated one stopped at the controller.
    EXPECT_THAT(CallsTo("max", "ShowView"), SizeIs(1));
    EXPECT_THAT(CallsTo("max", "DestroyView"), SizeIs(destroyed));
}

}  // namespace
}  // namespace tests
