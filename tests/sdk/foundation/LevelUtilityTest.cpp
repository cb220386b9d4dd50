/*
 * Runs levels through LevelUtility and checks three things: the order in which a level is loaded
 * and unloaded, the time its timer reports, and the events sent to the analytics services.
 * Template levels record their steps in a shared list of notes, while scene levels are watched
 * through progress events and the scene tree. The event tests start Mirabo first and then search
 * the recorded vendor calls. Much of this happens over later frames, so tests let time run before
 * they look.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "sdk/analytics/Mirabo.h"
#include "sdk/foundation/startup/LevelBase.h"
#include "sdk/foundation/startup/LevelUtility.h"
#include "sdk/foundation/startup/PlayerData.h"
#include "sdk/foundation/startup/PlayerDataManager.h"
#include "tests/sdk/analytics/AnalyticsTest.h"

namespace {

using namespace ZandrelGames::GameUtilities;
using engine::ValueMap;
using enum ZandrelGames::InitializationResult;

/// A level that notes what happened to it, in order, in one shared list.
class NotedLevel : public LevelBehaviourBase {
public:
    static std::vector<std::string>& Notes() { return engine::PerRun<std::vector<std::string>>::Get(); }

private:
    void Initialize() override { Notes().push_back("initialized"); }
    void Dispose() override { Notes().push_back("disposed"); }
};

class LevelUtilityTest : public tests::AnalyticsTest {
protected:
    void OnLaunch() override {
        AnalyticsTest::OnLaunch();
        // The template asset names NotedLevel by text, so the component must be registered before
        // a test loads it.
        engine::ComponentRegistry::Instance().Add<NotedLevel>();
        PlayerDataManager::Instance().Initialize();
    }

    static std::vector<std::string>& Notes() { return NotedLevel::Notes(); }

    // Consent is settled before the start, and the calls made while starting are cleared, so a
    // test sees only the events it caused itself.
    void StartMirabo() {
        SettleConsent();
        ASSERT_EQ(Start(ZandrelGames::MiraboModule::Mirabo::Instance()), Initialized);
        RunFor(0.5f);
        m_calls.clear();
    }

    /// The event that reached the vendor last under that name, or none.
    Value Event(std::string_view vendor, std::string_view name) const {
        // Stays none when no call has that name. The loop does not stop at a match, so the last
        // one wins.
        Value found;
        for (const Value& call : CallsTo(vendor)) {
            if (call["name"] == Value(name)) found = call;
        }
        return found;
    }

    static void Pause(bool paused) { engine::Application::SetFocused(!paused); }
};

TEST_F(LevelUtilityTest, ATemplateLevelIsInBeforeItStartsAndOutOnlyAfterItHasEnded) {
    WriteAsset("Templates/Level.json", R"({"components": {"NotedLevel": {}}})");
    TemplateLevelBase level;
    level._levelTemplate = engine::Template::Load("Templates/Level");

    // The callback for the finished load comes first in the argument list and the one for its
    // beginning second, so they run in the opposite order. The level's own Initialize follows
    // both.
    LevelUtility::LoadLevel(
        level, [] { Notes().push_back("loaded"); }, [] { Notes().push_back("loading"); });
    EXPECT_THAT(Notes(), testing::ElementsAre("loading", "loaded", "initialized"));
    EXPECT_EQ(LevelUtility::CurrentLevel(), &level);

    TemplateLevelBase second;
    // Refused while another level is in: it is logged, and the first level stays current.
    LevelUtility::LoadLevel(second);
    EXPECT_EQ(CountLogged("Current Level is not unloaded!"), 1);
    EXPECT_EQ(LevelUtility::CurrentLevel(), &level);

    Notes().clear();
    LevelUtility::UnloadCurrentLevel([] { Notes().push_back("unloaded"); });
    // The unload is not complete when the call returns; a frame has to pass before the notes are
    // there.
    RunFrames(1);
    EXPECT_THAT(Notes(), testing::ElementsAre("disposed", "unloaded"));
    EXPECT_EQ(LevelUtility::CurrentLevel(), nullptr);
    LevelUtility::UnloadCurrentLevel();
    EXPECT_EQ(CountLogged("CurrentLevel is already null"), 1);
}

TEST_F(LevelUtilityTest, ASceneLevelComesInBesideTheRunningSceneAndIsActiveOnlyWhenItAsks) {
    WriteAsset("Config/Scenes.json", R"({"order": ["Running", "Added"]})");
    WriteAsset("Scenes/Added.json", R"({"children": [{"name": "Crate"}]})");
    const std::string running = engine::Scenes::ActiveName();
    for (const bool setAsActive : {false, true}) {
        SCOPED_TRACE(setAsActive);
        SceneLevelBase level;
        // Index into the order list in Config/Scenes.json, counted from zero, so 1 is "Added".
        level._sceneIndex = 1;
        level._setAsActiveScene = setAsActive;
        std::vector<float> progress;
        engine::Subscriptions listening;
        // The handler refers to this pass's progress vector. Its subscription is kept in a local
        // declared after the vector, which is therefore destroyed before it.
        listening += SceneLevelBase::LevelLoadingProgress().Add([&](float value) { progress.push_back(value); });

        bool loaded = false;
        LevelUtility::LoadLevel(level, [&] { loaded = true; });
        // The load is looked at every tenth of a second: at once, when it is held, and when it is in.
        RunFor(0.15f);
        // The 0.15 seconds end between the looks at 0.1 and 0.2, when the scene has come in but
        // the level has not yet noticed.
        EXPECT_TRUE(engine::FindByName("Crate")) << "the scene is in";
        EXPECT_FALSE(loaded) << "but the next look has not come";
        EXPECT_EQ(engine::Scenes::ActiveName(), running) << "nor is it active before then";
        EXPECT_THAT(progress, testing::ElementsAre(0, engine::SceneLoad::kHeldProgress));
        ASSERT_TRUE(RunUntil([&] { return loaded; }, 1));
        const engine::Ref<engine::SceneObject> crate = engine::FindByName("Crate");
        ASSERT_TRUE(crate);
        // The scene's objects hang below one object with the scene's name, and the check after the
        // unload looks for that object.
        EXPECT_EQ(crate->Parent()->Name(), "Added");
        EXPECT_EQ(engine::Scenes::ActiveName(), setAsActive ? "Added" : running);

        bool unloaded = false;
        LevelUtility::UnloadCurrentLevel([&] { unloaded = true; });
        ASSERT_TRUE(RunUntil([&] { return unloaded; }, 1));
        EXPECT_FALSE(engine::FindByName("Added"));
        EXPECT_EQ(engine::Scenes::ActiveName(), running) << "the running scene is active again once the level is gone";
    }
}

TEST_F(LevelUtilityTest, TheUnloadOfASceneLevelReportsHowFarItHasComeUntilTheLastObjectHasGone) {
    WriteAsset("Config/Scenes.json", R"({"order": ["Running", "Added"]})");
    // Enough objects that removing them takes several looks; with a single crate there might be no
    // progress in between to observe.
    engine::ValueList crates(40, engine::ValueMap{{"name", "Crate"}});
    WriteAsset("Scenes/Added.json", engine::ToJson(engine::ValueMap{{"children", crates}}));
    SceneLevelBase level;
    level._sceneIndex = 1;
    bool loaded = false;
    LevelUtility::LoadLevel(level, [&] { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }, 1));

    std::vector<float> progress;
    // Checked inside the handler because the scene has to exist at the moment of each report,
    // which cannot be seen afterwards.
    SceneLevelBase::LevelUnloadingProgress().Add([&](float value) {
        progress.push_back(value);
        EXPECT_TRUE(engine::FindByName("Added")) << "reported as under way after it had gone";
    });
    bool unloaded = false;
    LevelUtility::UnloadCurrentLevel([&] { unloaded = true; });
    ASSERT_TRUE(RunUntil([&] { return unloaded; }, 2));
    EXPECT_FALSE(engine::FindByName("Crate"));
    ASSERT_GE(progress.size(), 3u) << "a scene of forty objects goes over several looks";
    EXPECT_EQ(progress.front(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_GT(progress[1], 0) << "the second look finds some of it gone";
    // A value of 1 does not appear here; the end is announced by the unload callback alone.
    EXPECT_LT(progress.back(), 1);
    EXPECT_EQ(LevelUtility::CurrentLevel(), nullptr);
}

TEST_F(LevelUtilityTest, TheTimerLeavesOutPausesWhileALevelRuns) {
    // Stopping a timer that was not started gives zero and a log entry, not an exception.
    EXPECT_EQ(LevelUtility::StopLevelTimer(), 0);
    EXPECT_EQ(CountLogged("Timer has not been started."), 1);

    Pause(false);  // a resume without a pause is not a pause
    LevelUtility::StartLevelTimer();
    RunFor(2);
    Pause(true);
    RunFor(3);
    Pause(false);
    RunFor(1);
    EXPECT_EQ(LevelUtility::TimeStat().PauseIntervals.size(), 1u);
    // Six seconds have passed since the start, three of them paused, which leaves 3.
    EXPECT_NEAR(LevelUtility::StopLevelTimer(), 3, 0.05);

    Pause(true);  // after the stop: counted nowhere
    RunFor(1);
    Pause(false);
    // The interval list was emptied by the stop, and a pause with no timer running does not enter
    // it.
    EXPECT_EQ(LevelUtility::TimeStat().PauseIntervals.size(), 0u);
    EXPECT_EQ(LevelUtility::StopLevelTimer(), 0) << "a stop without a new start";
}

TEST_F(LevelUtilityTest, ALevelStartedDuringAPauseCountsOnlyItsOwnShareOfIt) {
    LevelUtility::StartLevelTimer();
    RunFor(1);
    Pause(true);
    RunFor(2);
    // One second running and two within the open pause give 3.
    EXPECT_NEAR(LevelUtility::StopLevelTimer(), 3, 0.05) << "a pause still open at the stop is not taken off";
    RunFor(2);
    // The pause is now four seconds old, but only the part from here on belongs to this level.
    LevelUtility::StartLevelTimer();
    RunFor(1);
    Pause(false);
    RunFor(4);
    // Of five seconds since this start one was paused, which leaves 4. Taking off the whole
    // five-second pause would leave 0.
    EXPECT_NEAR(LevelUtility::StopLevelTimer(), 4, 0.05) << "the pause is counted from this level's start";
}

TEST_F(LevelUtilityTest, TheLevelEventsReachEachServiceWithTheirExtrasOnce) {
    StartMirabo();
    // Differs from the 3 passed below, so the checks can tell which service gets the argument and
    // which the stored level.
    PlayerData::SetLevel(7);
    LevelUtility::LevelStartExtraParameters() = ValueMap{{"mode", "night"}};
    LevelUtility::SendLevelStartEvents(3);
    RunFor(0.5f);
    EXPECT_FALSE(Event("adjust", "level3_start").IsNone());
    const Value firebase = Event("firebase", "level_start");
    EXPECT_EQ(firebase["parameters"]["level_name"], Value("level3"));
    EXPECT_EQ(firebase["parameters"]["mode"], Value("night"));
    const Value engineEvent = Event("engine", "level_start");
    EXPECT_EQ(engineEvent["parameters"]["index"], Value(7)) << "the engine hears the stored level";
    // Sending uses the extras up, so they must be set again before each event that should carry
    // them.
    EXPECT_FALSE(LevelUtility::LevelStartExtraParameters());

    m_calls.clear();
    LevelUtility::SendLevelFailEvents(3);
    RunFor(0.5f);
    EXPECT_FALSE(Event("adjust", "level3_fail").IsNone());
    EXPECT_EQ(Event("firebase", "level_end")["parameters"]["success"], Value("False"));
    EXPECT_TRUE(Event("firebase", "level_end")["parameters"]["mode"].IsNone()) << "the extras went with the start";

    LevelUtility::LevelUp(true, true);
    RunFor(0.5f);
    // LevelUp raises the stored 7 to 8 before it sends, as the event name shows.
    EXPECT_EQ(PlayerData::Level(), 8u);
    EXPECT_FALSE(Event("adjust", "level8_up").IsNone());
}

TEST_F(LevelUtilityTest, ALevelEventWithoutExtrasIsLoggedWithoutAParameterList) {
    LogEverything();
    Relaunch();
    StartMirabo();
    const struct {
        std::optional<ValueMap> extras;
        int headings;
    } cases[] = {{std::nullopt, 0}, {ValueMap{}, 1}, {ValueMap{{"stars", 3}}, 1}};
    // No extras at all gives no heading, but an empty map still does. The extras are set anew in
    // each pass because sending clears them.
    for (const auto& [extras, headings] : cases) {
        m_log.clear();
        LevelUtility::LevelFailExtraParameters() = extras;
        LevelUtility::SendLevelFailEvents(3);
        RunFor(0.5f);
        // This text is also the beginning of the longer one below, so it matches once with or
        // without the heading.
        ASSERT_EQ(CountLogged("Mirabo-Engine: SendLevelFail, \n"), 1);
        EXPECT_EQ(CountLogged("Mirabo-Engine: SendLevelFail, \nParameters:\n"), headings)
            << (extras ? engine::ToJson(*extras) : "none");
    }
}

/// A game that registered none of the analytics services.
class LevelEventsWithoutServicesTest : public tests::SdkTest {};

TEST_F(LevelEventsWithoutServicesTest, GoNowhereAndTheLevelStillRises) {
    PlayerDataManager::Instance().Initialize();
    LevelUtility::LevelCompleteExtraParameters() = ValueMap{{"stars", 3}};
    LevelUtility::SendLevelCompleteEvents(2);
    LevelUtility::LevelUp(true, false);
    // A new player is at level 1, so one rise gives 2 although no service hears of it.
    EXPECT_EQ(PlayerData::Level(), 2u);
    // The extras are used up even when nobody receives them, so they cannot slip into a later
    // event.
    EXPECT_FALSE(LevelUtility::LevelCompleteExtraParameters());
    EXPECT_EQ(engine::ErrorBoundary::Count(), 0);
}

}  // namespace
