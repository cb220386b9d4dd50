/*
 * Checks how the ad module behaves on a service that only pretends to show ads, and how that
 * service's ad objects answer when called directly. Ad events are turned into strings in
 * `m_answers`, so each test compares one ordered list of what was raised. Loads answer after about
 * three seconds, which `RunFor` lets pass. Outcomes are chosen by flags in the shared
 * configuration, and the tests flip these between steps. A second, smaller service stands in where
 * the module has to cope with formats that a service lacks.
 */
#include "sdk/ads/dummy/DummyMediationService.h"
#include "tests/sdk/ads/AdsTest.h"

namespace tests {
namespace {

using namespace testing;
using namespace ZandrelGames::OrvexModule;
using Services::Dummy::DummyMediationService;
using Services::Dummy::DummyMediationServiceConfig;

/// The module on the service that pretends, registered before the one that the game ships.
class DummyMediationServiceTest : public AdsTest {
protected:
    static DummyMediationService& Dummy() { return DummyMediationService::Instance(); }
    // Gives a reference to the shared configuration, so a flag set here after the start still
    // decides the next load or show.
    static DummyMediationServiceConfig& DummyConfig() {
        return ZandrelGames::ZGUtility::Config<DummyMediationServiceConfig>();
    }

    // Registration has to come before `StartAds`, because the module starts on the service that it
    // finds registered.
    void StartDummy() {
        AllowAllFormats();
        Dummy().RegisterToModule();
        StartAds();
    }

    /// Writes each event of `ad` to `m_answers`, with `name` before it.
    void Record(IAd& ad, const std::string& name) {
        ad.Loaded.Add(Answer(name + " Loaded"));
        ad.FailedToLoad.Add(Answer(name + " FailedToLoad"));
        ad.LoadedStatusChanged.Add(Answer(name + " LoadedStatusChanged"));
        // The data pointer is reduced to whether it is set, so "Shown False" means that the ad was
        // shown without any ad data.
        ad.Shown.Add(
            [this, name](const AdDataPtr& data) { m_answers.push_back(Format("{0} Shown {1}", name, !!data)); });
        // The pointer casts give null for the other kind of ad, so one call serves both and
        // attaches only the events that the ad has.
        if (auto* fullScreen = dynamic_cast<IAdFullScreen*>(&ad)) {
            fullScreen->FailedToShow.Add(Answer(name + " FailedToShow"));
            fullScreen->Closed.Add(
                [this, name](bool flag) { m_answers.push_back(Format("{0} Closed {1}", name, flag)); });
        }
        if (auto* view = dynamic_cast<IAdPartialScreen*>(&ad)) {
            view->Hidden.Add(Answer(name + " Hidden"));
            view->Destroyed.Add(Answer(name + " Destroyed"));
        }
    }
};

/// A service of the three formats that every service serves, whose configuration knows of no others.
class ThreeFormatService final : public ZandrelGames::Nubrel::Service<ThreeFormatService, Orvex>,
                                 public IMediationService {
public:
    // Holds identifiers for the banner, interstitial and rewarded video only, and overrides
    // nothing for app open ads or medium rectangles.
    struct Config final : IMediationServiceConfig {
        std::string ApplicationID() const override { return "three"; }
        std::string BannerID() const override { return "banner"; }
        std::string InterstitialID() const override { return "interstitial"; }
        std::string RewardedVideoID() const override { return "video"; }
        bool IsChildApp() const override { return false; }
    };

    ThreeFormatService() : Service("Orvex-Three") {}

    void RegisterToModule() override { Orvex::RegisterService(*this); }
    std::string SDKVersion() const override { return "3"; }
    const Config& ServiceConfig() const override { return m_config; }
    void OpenDebugMenu() override {}

    // The three ads are members, so the service keeps ownership and callers get plain pointers
    // into it.
    IAdPartialScreen* Banner() override { return &m_banner; }
    IAdFullScreen* Interstitial() override { return &m_interstitial; }
    IAdFullScreen* RewardedVideo() override { return &m_rewardedVideo; }

private:
    void OnInitialize(ZandrelGames::Nubrel::ResultCallback setResult) override {
        // Answers within the call itself, so this service's start never waits.
        setResult(ZandrelGames::InitializationResult::Initialized);
    }

    Config m_config;
    // They pretend as the dummy service's configuration says.
    Services::Dummy::DummyBannerAd m_banner;
    Services::Dummy::DummyInterstitialAd m_interstitial;
    Services::Dummy::DummyRewardedVideoAd m_rewardedVideo;
};

TEST_F(DummyMediationServiceTest, AServiceWithoutAppOpenAdsOrMediumRectanglesLeavesThoseTwoDisabled) {
    AllowAllFormats();
    ThreeFormatService::Instance().RegisterToModule();
    StartAds();
    EXPECT_EQ(Orvex::ServiceName(), "ThreeFormatService");
    EXPECT_THAT(Logged("App open is disabled"), SizeIs(1));
    EXPECT_THAT(Logged("Mrec is disabled"), SizeIs(1));
    EXPECT_FALSE(Orvex::AppOpen().Enabled());
    EXPECT_FALSE(Orvex::Mrec().Enabled());
    Orvex::AppOpen().Show("tag");  // which the controllers refuse, having no ad object to ask
    Orvex::Mrec().Show();

    RunFor(3);
    EXPECT_TRUE(Orvex::Banner().IsShowing());
    ShowVideo();
    EXPECT_THAT(m_answers, ElementsAre("tag paid"));
}

TEST_F(DummyMediationServiceTest, TheModuleRunsOnItWithoutTheMediumRectangleOrAnyAnalytics) {
    StartDummy();
    EXPECT_EQ(Orvex::ServiceName(), "DummyMediationService");
    EXPECT_EQ(Orvex::Service()->SDKVersion(), "1.0.0");
    EXPECT_THAT(Logged("Mrec is disabled"), SizeIs(1));
    EXPECT_FALSE(Orvex::Mrec().Enabled());
    // The controller is disabled, so the call stops there and the service's own ad object stays
    // undestroyed.
    Orvex::Mrec().Destroy();
    EXPECT_FALSE(Dummy().Mrec()->IsDestroyed());

    // Loaded at start-up by the module: the banner shows itself, the rest wait for a show.
    RunFor(3);
    EXPECT_TRUE(Orvex::Banner().IsShowing());
    EXPECT_TRUE(Orvex::Interstitial().IsLoaded());
    EXPECT_TRUE(Orvex::RewardedVideo().IsLoaded());
    EXPECT_FALSE(Orvex::AppOpen().IsLoaded());

    Record(Orvex::Interstitial(), "inter");
    Orvex::Interstitial().Show("tag");
    // No time passes between `Show` and this check, so the show, the close and the loss of the
    // load are all raised within the call.
    EXPECT_THAT(m_answers, ElementsAre("inter Shown False", "inter Closed True", "inter LoadedStatusChanged"));
    EXPECT_TRUE(Orvex::Banner().IsShowing()) << "hidden for the show and back after it";
    EXPECT_THAT(Logged("Dummy Interstitial"),
                ElementsAre("Dummy Interstitial Loaded", "Dummy Interstitial Shown", "Dummy Interstitial Closed"));

    m_answers.clear();
    ShowVideo("paid");
    // The flag is changed after the first video, so only the second one goes unrewarded. The 3.1 s
    // let the module's reloads finish, which is why the interstitial's load answers stand between
    // the two videos.
    DummyConfig().GiveRewardAfterRewardedVideo = false;
    RunFor(3.1f);
    ShowVideo("unpaid");
    EXPECT_THAT(m_answers, ElementsAre("paid paid", "inter Loaded", "inter LoadedStatusChanged", "unpaid failed"));
    EXPECT_THAT(CallsTo("adjust", "TrackAdRevenue"), IsEmpty());
    EXPECT_THAT(CallsTo("adjust", "TrackEvent"), IsEmpty());
    EXPECT_THAT(CallsTo("firebase", "LogEvent"), IsEmpty());
}

TEST_F(DummyMediationServiceTest, AFullScreenAdLoadsOnceAfterItsDelayAndAnyShowUsesTheLoadUp) {
    StartDummy();
    IAdFullScreen& ad = *Dummy().AppOpen();
    Record(ad, "open");

    ad.Load();
    RunFor(1);
    // Asked 1 s into the first load. Nothing has answered at 2.9 s, and the single answer is there
    // by 3.1 s, so this call neither restarts the wait nor adds to it.
    ad.Load();
    RunFor(1.9f);
    EXPECT_THAT(m_answers, IsEmpty());
    EXPECT_TRUE(ad.IsLoading());
    RunFor(0.2f);
    EXPECT_THAT(m_answers, ElementsAre("open Loaded", "open LoadedStatusChanged"));
    // Runs on to 7.1 s, well past the 4 s at which a separate second load would have answered.
    RunFor(4);
    EXPECT_THAT(m_answers, SizeIs(2)) << "the second load was ignored";

    m_answers.clear();
    DummyConfig().ShowAppOpenSuccessfully = false;
    ad.Show("tag");
    // A show that fails uses up the load just as a successful one does.
    EXPECT_FALSE(ad.IsLoaded());
    DummyConfig().ShowAppOpenSuccessfully = true;
    // The pretended ad does not ask for a load first, and it raises the status change even though
    // it was not loaded before.
    ad.Show("never loaded");
    EXPECT_THAT(m_answers, ElementsAre("open FailedToShow", "open LoadedStatusChanged", "open Shown False",
                                       "open Closed True", "open LoadedStatusChanged"));
    EXPECT_THAT(Logged("Dummy AppOpen is failed to be shown"), SizeIs(1));
    EXPECT_FALSE(ad.IsShowing());

    m_answers.clear();
    DummyConfig().LoadAppOpenSuccessfully = false;
    ad.Load();
    RunFor(3.1f);
    // A failed load raises no status change, unlike a successful one.
    EXPECT_THAT(m_answers, ElementsAre("open FailedToLoad"));
    EXPECT_THAT(Logged("Dummy App Open Load Failed"), SizeIs(1));
    EXPECT_FALSE(ad.IsLoading());
}

TEST_F(DummyMediationServiceTest, EveryBannerLoadStartsOverAndOfflineAnyLoadFailsAtOnce) {
    StartDummy();
    IAdPartialScreen& banner = *Dummy().Mrec();  // the same as the banner, and the module leaves it alone
    Record(banner, "mrec");

    banner.Load();
    RunFor(1);
    banner.Load();
    RunFor(2.1f);
    // Each `Load` raises a status change at once, which gives the first two answers. The last two
    // come from the first load, 3 s after it was asked.
    EXPECT_THAT(m_answers, ElementsAre("mrec LoadedStatusChanged", "mrec LoadedStatusChanged", "mrec Loaded",
                                       "mrec LoadedStatusChanged"));
    RunFor(1);
    EXPECT_THAT(m_answers, SizeIs(6)) << "the second load answers too, 3 s after it was asked";

    m_answers.clear();
    // Hiding a banner that is not showing raises nothing, so the list below starts with the show.
    // `Destroy` has no such check and answers both times.
    banner.Hide();
    banner.Show("tag");
    banner.Hide();
    banner.Destroy();
    banner.Destroy();
    EXPECT_THAT(m_answers, ElementsAre("mrec Shown False", "mrec Hidden", "mrec Destroyed", "mrec Destroyed"));
    EXPECT_TRUE(banner.IsDestroyed());

    m_answers.clear();
    DummyConfig().LoadMrecSuccessfully = false;
    banner.Load();
    RunFor(3.1f);
    EXPECT_THAT(m_answers, ElementsAre("mrec LoadedStatusChanged", "mrec FailedToLoad"));
    // Asking for a load is enough to end the destroyed state, even when that load fails.
    EXPECT_FALSE(banner.IsDestroyed());

    m_answers.clear();
    SetOnline(false);
    banner.Load();
    // The load flag is still false here, so what marks the offline case is that the failure
    // arrives without any `RunFor`.
    EXPECT_THAT(m_answers, ElementsAre("mrec LoadedStatusChanged", "mrec LoadedStatusChanged", "mrec FailedToLoad"));
    EXPECT_FALSE(banner.IsLoading());

    m_answers.clear();
    Record(*Dummy().AppOpen(), "open");
    Dummy().AppOpen()->Load();
    EXPECT_THAT(m_answers, ElementsAre("open FailedToLoad"));
    EXPECT_FALSE(Dummy().AppOpen()->IsLoading());
}

TEST_F(DummyMediationServiceTest, AStartThatIsToldToFailFailsTheModule) {
    // Set before the start, since initialization is what reads it.
    DummyConfig().InitializeSuccessfully = false;
    Dummy().RegisterToModule();
    StartPrerequisites();
    // Starts the module directly to get its result, which takes over the service's failure.
    EXPECT_EQ(Start(Orvex::Instance()), ZandrelGames::InitializationResult::FailedToInitialize);
    EXPECT_EQ(Dummy().FailureReason(), ZandrelGames::FailureReason::Unknown);
    EXPECT_THAT(Logged("DummyMediationService Service initialization failed."), SizeIs(1));
    Orvex::Interstitial().Load();
    // Four seconds exceed the 3 s load delay, so an ad still not loaded shows that the module did
    // not pass the request on.
    RunFor(4);
    EXPECT_FALSE(Dummy().Interstitial()->IsLoaded());
}

}  // namespace
}  // namespace tests
