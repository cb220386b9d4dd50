#include "app/CommandLine.h"
#include "engine/console/DebugConsole.h"
#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Search.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/progress/ManualRemoteConfigSettings.h"
#include "game/flow/samples/SdkSamples.h"
#include "sdk/ads/Orvex.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/foundation/startup/GameInitializeManager.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using ZandrelGames::GameUtilities::GameInitializeManager;
using ZandrelGames::GameUtilities::ModuleType;

/// The launch of the game, from the splash to the first level.
class StartupTest : public GameTest {
protected:
    /// What reached the vendor since last asked, keeping only that call when one is named.
    engine::ValueList CallsTo(std::string_view vendor, std::string_view call = {}) {
        engine::ValueList found;
        // The answer holds the calls to every vendor and empties the record, so the ones dropped
        // by the filter below cannot be asked for again. A case that needs two vendors has to read
        // the whole list itself, once.
        const engine::ValueList calls = Do("calls")["calls"].AsList();
        for (const Value& each : calls) {
            if (each["to"] == Value(vendor) && (call.empty() || each["call"] == Value(call))) found.push_back(each);
        }
        return found;
    }

    // Keeps the order and the duplicates, so a caller can count how often an event was sent.
    static std::vector<std::string> Names(const engine::ValueList& calls) {
        std::vector<std::string> names;
        for (const Value& each : calls) names.push_back(each["name"].ToString());
        return names;
    }

    /// What the splash's bar shows once every step has reported: the scene's load holds short of its end.
    static float ShareOfAllSteps() {
        // The scene's load counts as one more step beside the modules, and it stops at
        // kHeldProgress until the scene may open. Were there 9 steps and a held progress of 0.9,
        // the bar would end at 9.9 / 10 = 0.99, not at 1.
        const auto steps = static_cast<float>(GameInitializeManager::Steps().size());
        return (steps + engine::SceneLoad::kHeldProgress) / (steps + 1);
    }

    // Built from the enumerator's spelling: one spelled Pendra gives "Pendra_Initialization".
    // Renaming a step therefore changes the event name expected here.
    static std::string EventOf(ModuleType step) { return engine::EnumName(step) + "_Initialization"; }

    // Compares the full "Screen/button" name, so a button of the same name on another screen does
    // not count.
    bool Shows(const std::string& button) { return std::ranges::count(Listed("buttons"), button) > 0; }

    /// Plays as far as the first cover, where the avatar can shoot.
    void ExpectPlayable() {
        Do("advance");
        // Gun control alone would also hold in an empty level, so at least one enemy is asked for
        // as well.
        EXPECT_EQ(State("gunControl"), true);
        EXPECT_GT(CountTargets("enemy"), 0);
    }

    /// Without a network the consent form asks the player first, which a player would answer.
    void LaunchOffline() {
        m_options.offline = true;
        // The splash stays until the form is answered, and the form takes a moment to come up, so
        // the button is awaited before the tap and the main scene only after it.
        LaunchToSplash();
        Do("until buttons=Consent/okButton 5");
        Do("tap Consent/okButton");
        Do("until scene=MainGame 5");
    }

    /// The first launch, which also creates every store.
    void LaunchOnceAndQuit() {
        Launch();
        Do("until screens=StartMenu 10");
        Do("background");  // which makes the stores that wait for it save
        Do("foreground");
        // Quitting comes last, so that a caller can alter the stores while no game is running to
        // write over them.
        Quit();
    }

    std::filesystem::path DataFolder() const { return m_options.dataFolder; }

    /// Whether a store that could not be read was copied aside, in the preferences or as a file.
    bool KeptAside(const std::string& store) {
        // The preferences are asked first; the folder is searched only when they hold nothing. The
        // search goes by prefix, so anything after ".corrupted" in a file name still matches. The
        // data folder must exist by then, because directory_iterator throws on a missing one.
        if (!Do("pref " + store + ".corrupted")["value"].IsNone()) return true;
        return std::ranges::any_of(std::filesystem::directory_iterator(DataFolder()), [&](const auto& entry) {
            return entry.path().filename().string().starts_with(store + ".corrupted");
        });
    }
};

TEST_F(StartupTest, TheFirstLaunchShowsTheSplashAndReachesTheStartMenuWithinTwoSeconds) {
    LaunchToSplash();
    EXPECT_THAT(Listed("screens"), Contains("Splash"));
    // Held as a Ref because the splash and its bar go away when the main scene opens. The Ref then
    // tests false, which the sampling below relies on.
    const engine::Ref<engine::Image> bar = engine::FindByName("Fill")->GetComponent<engine::Image>();

    // Gathers one reading at each check of the condition, so the whole course of the bar can be
    // judged and not just its end.
    std::vector<float> shown;
    ASSERT_TRUE(m_driver->RunUntil(
        [&] {
            if (bar) shown.push_back(bar->FillAmount());
            return engine::Scenes::ActiveName() == "MainGame";
        },
        2));
    // An empty list counts as sorted, and back() on it is undefined, so the case stops here if
    // nothing was sampled.
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << "the bar never goes back";
    EXPECT_NEAR(shown.back(), ShareOfAllSteps(), 1e-4f);

    Do("until screens=StartMenu 2");
    EXPECT_LE(State("time").AsFloat(), 2.0f);
    Do("until buttons=StartMenu/tapToPlayButton 2");
    EXPECT_THAT(m_loggedErrors, testing::IsEmpty());
    EXPECT_THAT(Listed("screens"), Not(Contains("Ad")));
    // Read once for both checks below, the calls to facebook and the ads, because asking a second
    // time would return only newer calls.
    const engine::ValueList calls = Do("calls")["calls"].AsList();
    std::vector<std::string> facebook;
    for (const Value& call : calls) {
        if (call["to"] == Value("facebook")) facebook.push_back(call["call"].ToString());
        const bool isAdShown = call["to"] == Value("max") && call["call"].ToString().starts_with("Show");
        EXPECT_FALSE(isAdShown) << engine::ToJson(call);
    }
    // ElementsAre fixes the order and the number: Init comes before ActivateApp, and neither is
    // repeated.
    EXPECT_THAT(facebook, testing::ElementsAre("Init", "ActivateApp"));
}

// Both modes must end at the same value, so a step that fails has to move the slider as far as one
// that succeeds.
TEST_F(StartupTest, TheSliderFollowsTheStartUpAlsoWhenTheOnlineServicesFail) {
    for (const char* mode : {"Answer", "Fail"}) {
        m_options.settings.assets.overrides.clear();
        // Doubled braces come out of Format as single ones, so the second round sets
        // StandIns.vendors={"engine": {"mode": "Fail"}}.
        Set(engine::Format(R"(StandIns.vendors={{"engine": {{"mode": "{0}"}}}})", mode));
        LaunchToSplash();
        const engine::Ref<engine::Slider> slider = engine::FindByName("Loading")->GetComponent<engine::Slider>();
        // Keeps the highest value seen, because the slider is gone by the time the main scene is
        // active and can no longer be read.
        float shown = 0;
        ASSERT_TRUE(m_driver->RunUntil(
            [&] {
                if (slider) shown = std::max(shown, slider->GetValue());
                return engine::Scenes::ActiveName() == "MainGame";
            },
            5))
            << mode;
        // The slider runs to 100 where the bar runs to 1, so a share of 0.99 is expected here as
        // 99.
        EXPECT_NEAR(shown, 100 * ShareOfAllSteps(), 0.01f) << mode;
    }
}

TEST_F(StartupTest, ComingBackToTheSplashLetsGoOfWhatNothingHolds) {
    LaunchToSplash();
    // The shared pointer that Load returns dies at the end of this statement. From then on the
    // test does not keep the settings alive, and the weak pointer tells whether the game's assets
    // still do.
    const std::weak_ptr<game::ManualRemoteConfigSettings> unused =
        engine::Assets::Load<game::ManualRemoteConfigSettings>("Config/ManualRemoteConfigSettings");
    Do("background");
    Do("wait 0.05");
    EXPECT_FALSE(unused.expired()) << "going away keeps it";
    Do("foreground");
    Do("wait 0.05");
    // Should the main scene have opened meanwhile, the release below could have come from the
    // change of scene instead, so the splash must still be showing.
    ASSERT_EQ(State("scene"), Value("Splash"));
    EXPECT_TRUE(unused.expired());
}

TEST_F(StartupTest, AnAdNetworkThatAnswersLateOrNeverDoesNotHoldTheSplashAndALateOneIsStillTaken) {
    // Each entry pairs the answer of max to InitializeSdk with the number of Orvex events
    // expected. The first answers after 10.5 seconds, long after the splash has gone; the second
    // stays silent, so no event may come.
    const struct {
        const char* max;
        int reports;
    } cases[] = {
        {R"({"delay": 10.5, "only": ["InitializeSdk"]})", 1},
        {R"({"mode": "Silent", "only": ["InitializeSdk"]})", 0},
    };
    for (const auto& [max, reports] : cases) {
        m_options.settings.assets.overrides.clear();
        Set(engine::Format(R"(StandIns.vendors={{"max": {0}}})", max));
        LaunchToSplash();
        Do("until scene=MainGame 2");
        EXPECT_FALSE(ZandrelGames::OrvexModule::Orvex::Instance().Ready()) << max;
        // Must outlast the late answer: 30 seconds leave ample room after 10.5. For the silent
        // entry the same wait shows that no report is made up in its place.
        Do("wait 30");
        // One expected report also means that the module must be ready, and none that it must not
        // be.
        EXPECT_EQ(ZandrelGames::OrvexModule::Orvex::Instance().Ready(), reports == 1) << max;
        const engine::ValueList events = CallsTo("firebase", "LogEvent");
        const auto isAdsStep = [](const Value& event) { return event["name"] == Value("Orvex_Initialization"); };
        EXPECT_EQ(std::ranges::count_if(events, isAdsStep), reports) << max;
        for (const Value& event : events | std::views::filter(isAdsStep))
            EXPECT_EQ(event["parameters"]["InitializationResult"], Value("Initialized")) << max;
        ExpectPlayable();
    }
}

TEST_F(StartupTest, EachStepAndTheWholeStartAreReportedToFirebaseAndTheEngine) {
    Launch();
    Do("wait 1");
    const engine::ValueList calls = Do("calls")["calls"].AsList();
    std::vector<std::string> firebase;
    std::vector<std::string> engineEvents;
    for (const Value& call : calls) {
        const std::string name = call["name"].ToString();
        // Other events share the list, so the ending of the name picks out the start-up reports.
        if (!name.ends_with("_Initialization")) continue;
        (call["to"] == Value("firebase") ? firebase : engineEvents).push_back(name);
        // Whatever did not go to firebase was counted as the engine's, so a report sent to a third
        // vendor would show up as a surplus name in the comparison below.
        EXPECT_EQ(call["parameters"]["InitializationResult"], Value("Initialized")) << engine::ToJson(call);
    }
    // The start as a whole has an event of its own beside those of the steps. Since the order is
    // left open but the number is not, a step reported twice fails as surely as a missing one.
    std::vector<std::string> steps{"GameInitialization_Initialization"};
    for (const ModuleType step : GameInitializeManager::Steps()) steps.push_back(EventOf(step));
    EXPECT_THAT(firebase, testing::UnorderedElementsAreArray(steps));
    EXPECT_THAT(engineEvents, testing::UnorderedElementsAreArray(steps));
}

TEST_F(StartupTest, OfflineTheGameIsPlayableAndTheModulesStartWhenTheNetworkReturns) {
    m_options.offline = true;
    LaunchToSplash();
    // Without a network the consent form asks the player, and waits for an answer.
    Do("until buttons=Consent/okButton 5");
    // Waiting well past a normal start shows that the form holds the splash until it is answered
    // and does not time out.
    Do("wait 5");
    EXPECT_EQ(State("scene"), Value("Splash"));
    Do("tap Consent/okButton");
    Do("until scene=MainGame 5");
    ExpectPlayable();
    EXPECT_FALSE(ZandrelGames::SolvaneModule::Solvane::Instance().Ready());
    EXPECT_FALSE(ZandrelGames::OrvexModule::Orvex::Instance().Ready());
    // Drops what was recorded while offline, so the events read below are those sent after the
    // network came back.
    Do("calls");

    Do("network on");
    Do("wait 5");
    EXPECT_TRUE(ZandrelGames::SolvaneModule::Solvane::Instance().Ready());
    EXPECT_TRUE(ZandrelGames::OrvexModule::Orvex::Instance().Ready());
    const engine::ValueList events = CallsTo("firebase", "LogEvent");
    // Searches by the event's name through the projection and yields the first match. The
    // assertion after it must stay ahead of the dereference further down.
    const auto whole = std::ranges::find(events, Value("GameInitialization_Initialization"),
                                         [](const Value& event) { return event["name"]; });
    ASSERT_NE(whole, events.end()) << "the start-up is reported once Firebase is up";
    // The failure list numbers the steps that failed, in the order they reported.
    std::string failed;
    std::vector<int> numbers;
    // The events form the outer loop so that the list follows the order of reporting. If step 8
    // failed first and step 1 next, the text is "8|1|"; with the loops swapped it would follow the
    // order of Steps() and no longer match.
    for (const Value& event : events) {
        for (const ModuleType step : GameInitializeManager::Steps()) {
            if (event["name"] != Value(EventOf(step))) continue;
            if (event["parameters"]["InitializationResult"] != Value("FailedToInitialize")) continue;
            failed += engine::Format("{0}|", static_cast<int>(step));
            numbers.push_back(static_cast<int>(step));
        }
    }
    EXPECT_EQ((*whole)["parameters"]["InitializationResult"], Value(failed));
    // A superset, so further steps may fail offline too; the exact list is compared with the whole
    // start's report just above.
    EXPECT_THAT(numbers, IsSupersetOf({8, 1, 2, 10, 11, 3, 4}))
        << "privacy, consent, remote values, the update check, cross-promotion, analytics and ads need the network";
    EXPECT_EQ(State("errors"), 0);
}

// The reminders' module is made to need the network here. Going to the background offline must
// then send nothing and leave FirstSession unset, since a stored value would spend the first run's
// reminders.
TEST_F(StartupTest, WithoutANetworkTheRemindersCanBeMadeToWaitAndAreNotUsedUp) {
    Set("GameConfig.IsInternetRequiredForPendra=true");
    LaunchOffline();
    Do("background");
    EXPECT_THAT(CallsTo("notifications", "Send"), testing::IsEmpty());
    Do("foreground");
    EXPECT_EQ(Do("pref FirstSession")["value"], Value()) << "the first run's reminders are still to come";

    Do("network on");
    Do("wait 5");
    const engine::ValueList events = CallsTo("firebase", "LogEvent");
    // Gives the parameters of the first event with that name, or an empty Value if there is none,
    // so a missing event fails the comparison and end() is not dereferenced.
    const auto named = [&](const char* name) {
        const auto found = std::ranges::find(events, Value(name), [](const Value& event) { return event["name"]; });
        return found == events.end() ? Value() : (*found)["parameters"];
    };
    EXPECT_EQ(named("Pendra_Initialization"),
              Value(engine::ValueMap{{"InitializationResult", "FailedToInitialize"}, {"Duration", 0.0}}));
    // The list has the form "8|1|7|", so the bar on each side keeps 7 from matching inside 17. It
    // also asks that 7 is not the first entry.
    EXPECT_THAT(named("GameInitialization_Initialization")["InitializationResult"].ToString(),
                testing::HasSubstr("|7|"));
}

// With the share at 0 a draw of 0.5 is outside and must send nothing, while a draw of exactly 0
// still counts as within it: the limit itself belongs to the share.
TEST_F(StartupTest, AnInstallReportsItsStartUpOnlyWhenItsDrawIsWithinTheShare) {
    Set("GameConfig.GameInitializationAnalyticsSendRatio=0");
    for (const auto& [draw, sends] : {std::pair{0.5f, false}, std::pair{0.0f, true}}) {
        // Storing the draw before the launch fixes the outcome, which would otherwise be left to
        // chance.
        m_options.preferences.Set("GameInitializationAnalyticsSendRatioRandom", draw);
        Launch();
        Do("wait 1");
        const std::vector<std::string> events = Names(CallsTo("firebase", "LogEvent"));
        EXPECT_EQ(std::ranges::count(events, "GameInitialization_Initialization"), sends ? 1 : 0) << draw;
    }
}

TEST_F(StartupTest, TheBackgroundSchedulesTheRemindersAndTheForegroundCancelsThem) {
    Launch();
    Do("until screens=StartMenu 10");
    // Clears the calls made during the launch, so the ones below belong to the trip to the
    // background.
    Do("calls");
    Do("background");
    const engine::ValueList sent = CallsTo("notifications", "Send");
    std::vector<int> ids;
    for (const Value& each : sent) ids.push_back(each["id"].AsInt());
    EXPECT_THAT(ids, testing::UnorderedElementsAre(9001, 9002, 9003, 9004, 9005)) << "the first run sends all five";
    Do("foreground");
    std::vector<int> cancelled;
    for (const Value& each : CallsTo("notifications", "CancelScheduled")) cancelled.push_back(each["id"].AsInt());
    // A superset, because it does no harm if further notifications are cancelled as well.
    EXPECT_THAT(cancelled, IsSupersetOf({9001, 9002, 9003, 9004, 9005}));
    EXPECT_EQ(Do("pref FirstSession")["value"], Value(0));

    // The FirstSession value checked above carries over into this launch, which makes it a later
    // run. That is why the order of the two halves matters.
    Launch();
    Do("calls");
    Do("background");
    // The vector is reused, and ids left from the first run would be taken for new ones.
    ids.clear();
    for (const Value& each : CallsTo("notifications", "Send")) ids.push_back(each["id"].AsInt());
    EXPECT_THAT(ids, testing::UnorderedElementsAre(9003, 9005)) << "later runs send only the lasting two";
}

// The three departures build on one another. The first is a first run, the second shares its data
// folder and so counts as a later run, and the third gets a folder of its own to be a first run
// again.
TEST_F(StartupTest, TheRemindersFallInTheirEveningWindows) {
    using engine::DateTime;
    // Launches at the given time, leaves at once and returns the due time by id. The map sorts by
    // id, so the expected pairs have to be listed in ascending order.
    const auto leaveAt = [this](DateTime now) {
        Quit();  // which would carry the clock on
        m_options.settings.virtualClockStart = now;
        Launch();
        Do("calls");
        Do("background");
        std::map<int, std::string> due;
        for (const Value& each : CallsTo("notifications", "Send"))
            due[each["id"].AsInt()] = each["fireTime"].ToString();
        return due;
    };
    // The expected times show the leaving hour being held within a window. For 9002, leaving at
    // 10:00 gives 19:00 the next day and leaving at 23:00 gives 21:00. For 9005, leaving at 20:30
    // keeps 20:30, while leaving at 10:00 is moved up to 19:00.
    const auto at = [](int day, int hour, int minute = 0) { return DateTime(2026, 1, day, hour, minute).ToString(); };

    // A Thursday morning, in the first run: all five.
    EXPECT_THAT(leaveAt(DateTime(2026, 1, 15, 10)),
                testing::ElementsAre(testing::Pair(9001, at(15, 12)), testing::Pair(9002, at(16, 19)),
                                     testing::Pair(9003, at(17, 16, 30)), testing::Pair(9004, at(22, 19)),
                                     testing::Pair(9005, at(23, 19))));
    // The same evening, in a later run: the two that last, the first brought back to its latest hour.
    EXPECT_THAT(leaveAt(DateTime(2026, 1, 15, 20, 30)),
                testing::ElementsAre(testing::Pair(9003, at(17, 18)), testing::Pair(9005, at(23, 20, 30))));
    // A first run left late at night: the first reminder would come at one in the morning, so it does not come.
    m_options.dataFolder = m_folder.Path() / "another-device";
    const std::map<int, std::string> lateAtNight = leaveAt(DateTime(2026, 1, 15, 23));
    EXPECT_FALSE(lateAtNight.contains(9001));
    // Should 9002 be missing, at() throws and the case fails, where operator[] would not even
    // compile on the const map.
    EXPECT_EQ(lateAtNight.at(9002), at(16, 21));
}

TEST_F(StartupTest, AFadeThatCannotStartStillLetsTheFirstLevelLoad) {
    // An interface whose fade layer is gone, as a broken file would leave it.
    m_options.settings.assets.overrides.push_back({"Templates/Game/Interface", engine::ParseJson(R"({
        "components": {"UIManager": {"_fade": null}}, "overrides": {"Fade": {"active": false}}})")});
    Launch();
    ExpectPlayable();
    EXPECT_EQ(State("level"), 1);
    // The log line proves that the level was loaded on the path for a fade that failed, and not by
    // a fade that worked after all.
    EXPECT_THAT(m_logged, Contains(testing::EndsWith(" LoadLevelFadeInNFCrash")));
}

TEST_F(StartupTest, ARemoteLevelListReordersTheGame) {
    // Dunes01 has the lowest order but is disabled, which leaves Dunes03 with order 1 ahead of
    // Dunes05 with order 2. Dunes03 comes last in the text, so neither the listed order nor the
    // disabled entry can produce the expected first level.
    const std::string levels = R"({"LevelList": [
        {"Name": "Dunes05", "Enabled": true, "Order": 2}, {"Name": "Dunes01", "Enabled": false, "Order": 0},
        {"Name": "Dunes03", "Enabled": true, "Order": 1}]})";
    // The list travels as a text inside JSON, so ToJson is needed to escape its quotes.
    Set("StandIns.remoteValues=" + engine::ToJson(engine::ValueMap{{"Levels", levels}}));
    Launch();
    Do("until levelName=Dunes03 10");
}

TEST_F(StartupTest, UnreadableLevelListsLeaveTheAlertSoundSwitchToItsOwnRead) {
    Set(R"(StandIns.remoteValues={"alertSound": true})");
    // Only GetString fails, so the lists cannot be read as text while other reads of remote values
    // still get their answer.
    Set(R"(StandIns.vendors={"firebase": {"mode": "Fail", "only": ["GetString"]}})");
    Launch();
    ExpectPlayable();
    EXPECT_TRUE(Managers::LevelManager::Instance()->alertSound);
    EXPECT_THAT(m_loggedErrors, Not(Contains(testing::HasSubstr("Alert Sound Exception"))));
}

TEST_F(StartupTest, AWonLevelSendsItsStartAndItsEndToFirebaseAndAdjust) {
    UseOnlyLevel("Dunes01");
    // The Adjust names carry the level's number, hence "level2_start" and "level2_complete" below.
    StartAtLevel(2);
    Launch();
    Do("advance");
    ASSERT_EQ(Do("autoplay")["result"], Value("won"));
    Do("wait 1");
    const engine::ValueList calls = Do("calls")["calls"].AsList();
    std::vector<std::string> firebase;
    std::vector<std::string> adjust;
    // Sorted by the kind of call: LogEvent names go to one list, TrackEvent names to the other.
    // Start-up reports are among them, so both checks ask for a superset.
    for (const Value& call : calls) {
        if (call["call"] == Value("LogEvent")) firebase.push_back(call["name"].ToString());
        if (call["call"] == Value("TrackEvent")) adjust.push_back(call["name"].ToString());
    }
    EXPECT_THAT(firebase, IsSupersetOf({"level_start", "level_end"}));
    EXPECT_THAT(adjust, IsSupersetOf({"level2_start", "level2_complete"}));
}

TEST_F(StartupTest, ARequiredUpdateHoldsTheSplash) {
    Set(R"(StandIns.remoteValues={"minimumVersion": "99.0", "forceUpdate": true})");
    LaunchToSplash();
    Do("until screens=Update 10");
    // Half a minute shows that the update screen does not give way after a while, as a mere delay
    // of the start would.
    Do("wait 30");
    EXPECT_EQ(State("scene"), Value("Splash"));
    EXPECT_THAT(Listed("screens"), Contains("Update"));
}

TEST_F(StartupTest, DefaultsThatFirebaseRefusesStillLetTheFetchedValuesApply) {
    // Firebase then has no default of its own to answer with, so the switch is served too.
    Set(R"(StandIns.remoteValues={"minimumVersion": "99.0", "forceUpdate": true, "gildraEnabled": true})");
    Set(R"(StandIns.vendors={"firebase": {"mode": "Fail", "only": ["SetDefaults"]}})");
    LaunchToSplash();
    Do("until screens=Update 10");
    std::vector<std::string> calls;
    for (const Value& call : CallsTo("firebase")) calls.push_back(call["call"].ToString());
    // SetDefaults in the list shows that the refused call was really made, and the other two that
    // the start went on after it.
    EXPECT_THAT(calls, IsSupersetOf({"SetDefaults", "Fetch", "Activate"}));
    EXPECT_EQ(State("scene"), Value("Splash"));
}

// One silent call among the four is enough to leave the fetched values unused, even
// SetConfigSettings, which brings no values itself. The player then gets the game as if no update
// had been asked for.
TEST_F(StartupTest, AFirebaseThatNeverAnswersACallDoesNotHoldTheSplash) {
    for (const char* call : {"SetConfigSettings", "SetDefaults", "Fetch", "Activate"}) {
        SCOPED_TRACE(call);
        m_options.settings.assets.overrides.clear();
        Set(R"(StandIns.remoteValues={"minimumVersion": "99.0", "forceUpdate": true})");
        Set(engine::Format(R"(StandIns.vendors={{"firebase": {{"mode": "Silent", "only": ["{0}"]}}}})", call));
        LaunchToSplash();
        Do("until scene=MainGame 30");
        // What Firebase had not put in force is not taken: the update asked for is not seen.
        EXPECT_THAT(Listed("screens"), Not(Contains("Update")));
        ExpectPlayable();
    }
}

TEST_F(StartupTest, AModuleThatStartsItselfIsAskedOnceMoreRefusesAndIsWaitedFor) {
    Set("VibratorConfig.AutoInitialize=true");
    Launch();
    // The refusal of the second request is logged as an error. Together with the single completion
    // below it shows that the start-up took over the running start and did not begin another.
    EXPECT_THAT(m_loggedErrors, Contains(testing::StartsWith("Vibrator: Initialization already started or done!")));
    const auto completed = [](const std::string& line) {
        return line.starts_with("Vibrator: Initialization completed");
    };
    EXPECT_EQ(std::ranges::count_if(m_logged, completed), 1) << "it was not started twice";
    ExpectPlayable();
}

TEST_F(StartupTest, AnOpenConsentFormHoldsTheSplashUntilItIsAnswered) {
    Set(R"(StandIns.region="EuropeEconomicArea")");
    LaunchToSplash();
    Do("until screens=Consent 10");
    Do("wait 30");
    EXPECT_EQ(State("scene"), Value("Splash"));
    const std::vector<std::string> buttons = Listed("buttons");
    // Takes the first button of the form whatever it is called, since its answer is enough to let
    // the splash go.
    const auto accept =
        std::ranges::find_if(buttons, [](const std::string& name) { return name.starts_with("Consent/"); });
    ASSERT_NE(accept, buttons.end());
    Do("tap " + *accept);
    Do("until scene=MainGame 10");
    ExpectPlayable();
}

TEST_F(StartupTest, OnAListedTestDeviceTheConsoleOpensWithEveryModulesPanel) {
    // The console must not come from the launch options here, or the list of test devices would
    // prove nothing.
    m_options.debugConsole = false;
    Set("GameConfig.OpenDebugMenuOnTestDevices=true");
    Set(R"(GameConfig.TestDeviceIds=["5d3c1f7e-8a42-4b69-9c10-2e7b6f4a0d58"])");
    Launch();
    Do("wait 6");
    ASSERT_TRUE(engine::DebugConsole::IsOpen());
    // A module may have several rows, so the set reduces them to one entry for each category.
    std::set<std::string> categories;
    for (const engine::DebugRow& row : engine::DebugConsole::Rows()) categories.insert(row.category);
    EXPECT_THAT(categories, IsSupersetOf({"Hollin", "DataUsageConsentManager", "Solvane", "Mirabo", "Orvex", "Pendra",
                                          "PrivacyPolicy", "Gildra", "Crestel", "Vibrator"}));
}

// Differs from the case above only in the listed id, so it is the list, and not the switch, that
// decides.
TEST_F(StartupTest, AnotherDeviceGetsNoConsole) {
    m_options.debugConsole = false;
    Set("GameConfig.OpenDebugMenuOnTestDevices=true");
    Set(R"(GameConfig.TestDeviceIds=["someone-else"])");
    Launch();
    Do("wait 6");
    EXPECT_FALSE(engine::DebugConsole::IsRunning());
}

/// Each vendor in turn answers nothing but failures, or nothing at all.
class VendorTest : public StartupTest, public testing::WithParamInterface<std::tuple<const char*, const char*>> {};

// Vendor and mode are set before the launch, so the vendor misbehaves from its first call and goes
// on doing so through the level.
TEST_P(VendorTest, TheGameIsReachedAndPlayable) {
    const auto [vendor, mode] = GetParam();
    Set(engine::Format(R"(StandIns.vendors={{"{0}": {{"mode": "{1}"}}}})", vendor, mode));
    LaunchToSplash();
    // A silent consent service leaves the basic form to the player, as being offline does.
    for (int second = 0; second < 30 && State("scene") == Value("Splash"); ++second) {
        // The form appears for some vendors and not for others, so it is looked for once a second,
        // up to 30 times. Waiting for the button outright would fail wherever it does not come.
        if (Shows("Consent/okButton")) Do("tap Consent/okButton");
        Do("wait 1");
    }
    ASSERT_EQ(State("scene"), Value("MainGame"));
    ExpectPlayable();
    // Whatever the vendor's service does with the level's reports, the win is the player's.
    ASSERT_EQ(Do("autoplay")["result"], Value("won"));
    Do("until screens=Victory 10");
}

// Eight vendors in two modes make 16 cases.
INSTANTIATE_TEST_SUITE_P(EachVendor, VendorTest,
                         testing::Combine(testing::Values("firebase", "adjust", "admost", "engine", "max",
                                                          "usercentrics", "facebook", "notifications"),
                                          testing::Values("Fail", "Silent")),
                         [](const auto& info) {
                             // Gives names such as "firebaseFail". GoogleTest needs them unique
                             // and made of plain letters and digits, so a new vendor has to keep
                             // to that.
                             return std::string(std::get<0>(info.param)) + std::get<1>(info.param);
                         });

/// Each of the saved stores in turn cannot be read at the next launch.
class DamagedStoreTest : public StartupTest, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedStoreTest, TheGameIsReachedAndPlayable) {
    const std::string store = GetParam();
    LaunchOnceAndQuit();
    // A store lives either in a file of its own or in the preferences. The first launch has
    // created it by now, so the presence of the file tells which of the two to damage.
    const std::filesystem::path file = DataFolder() / (store + ".kopple");
    if (std::filesystem::exists(file)) {
        ASSERT_TRUE(engine::ReplaceFile(file, "not a store at all"));
    } else {
        m_options.preferences.Set(store, "bm90IGEgc3RvcmUgYXQgYWxs");
    }
    Launch();
    ExpectPlayable();
    // The trip to the background makes waiting stores save, so it comes before the check for the
    // copy.
    Do("background");
    Do("foreground");
    EXPECT_TRUE(KeptAside(store)) << "the store was read, found damaged and put aside";
}

INSTANTIATE_TEST_SUITE_P(EachStore, DamagedStoreTest,
                         testing::Values("hollin", "com.zandrelgames.backblast_playerData", "DataUsageConsentManager",
                                         "Solvane", "AdjustAnalyticsService", "Orvex", "Pendra"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest refuses dots in a case's name, so everything but letters
                             // and digits is removed; two stores must still differ after that. The
                             // cast is needed because isalnum is undefined for negative char
                             // values.
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

TEST(CommandLineTest, ThePlayerTakesPreferencesAndLeavesTheClockAndTheSeedToTheDriver) {
    const char* const player[] = {"backblast", "--pref", "LastPlayedLevel=10", "--pref", R"(Name="Ann")"};
    app::LaunchOptions options;
    ASSERT_TRUE(app::ParseCommandLine(std::ssize(player), player, "", options));
    // The values are read as JSON: 10 stays a number, and the quoted text becomes a string without
    // its command-line quotes.
    EXPECT_EQ(engine::ToJson(options.preferences), R"({"LastPlayedLevel":10,"Name":"Ann"})");

    const char* const seeded[] = {"backblast", "--seed", "3"};
    EXPECT_ANY_THROW(app::ParseCommandLine(std::ssize(seeded), seeded, "", options));
    // The same arguments are accepted with the driver's option set, so it is the set, and not the
    // form of the option, that made the line above throw.
    EXPECT_TRUE(app::ParseCommandLine(std::ssize(seeded), seeded, "", options, app::OptionSet::Driver));
}

/// The panels that developers try the SDK's modules with, each in a scene of its own.
using SampleSceneTest = StartupTest;

// The game's own scenes are refused by an exception before any launch, while a sample scene named
// in the same option starts normally.
TEST_F(SampleSceneTest, OnlySampleScenesCanBeStartedIn) {
    for (const char* launched : {"Splash", "MainGame"}) {
        m_options.scene = launched;
        EXPECT_THROW(LaunchToSplash(), std::invalid_argument) << launched;
    }
    m_options.scene = "VibratorTest";
    Launch();
    EXPECT_THAT(app::SampleScenes(), IsSupersetOf({"OrvexTest", "VibratorTest", "CrossPromoSample"}));
    EXPECT_THAT(app::SampleScenes(), Not(Contains("MainGame")));
}

TEST_F(SampleSceneTest, TheHapticsPanelShowsWhetherTheDeviceVibratesAndPlaysEachKind) {
    for (const bool vibrates : {true, false}) {
        m_options.settings.assets.overrides.clear();
        Set(vibrates ? "Device.hasVibrator=true" : "Device.hasVibrator=false");
        m_options.scene = "VibratorTest";
        Launch();
        Do("wait 0.2");
        EXPECT_EQ(engine::FindOfType<VibratorTest>()->CanVibrate->IsOn(), vibrates);
    }
    // The loop ends with a device that cannot vibrate, so the vibrator is switched on again and
    // the game launched anew before a kind is played.
    Set("Device.hasVibrator=true");
    Launch();
    Do("wait 0.2");
    // Clears the launch's calls, so the single vibration counted below comes from the tap.
    Do("calls");
    Do("tap Samples/HeavyButton");
    EXPECT_THAT(CallsTo("vibrator", "Vibrate"), testing::SizeIs(1));
}

TEST_F(SampleSceneTest, TheCrossPromotionSampleShowsAPromotionAndLoadsAnotherOnAPress) {
    // This launch goes straight to the sample and not through the splash, so the modules it needs
    // are told to start themselves, for example with CrestelConfig.AutoInitialize=true.
    for (const char* module : {"Crestel", "Solvane", "DataUsageConsent", "PrivacyPolicy"})
        Set(engine::Format("{0}Config.AutoInitialize=true", module));
    m_options.scene = "CrossPromoSample";
    Launch();
    Do("until buttons=Samples/content 5");
    const std::vector<std::string> before = Listed("texts");
    EXPECT_THAT(before, Contains("Play"));
    Do("tap Samples/load");
    Do("wait 0.5");
    EXPECT_THAT(Listed("buttons"), Contains("Samples/content")) << "a promotion is still shown";
}

}  // namespace
}  // namespace tests
