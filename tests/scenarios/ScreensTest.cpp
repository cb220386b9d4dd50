/*
 * Plays the game through its menus, popups, ads and level endings and checks what the player is
 * shown and what gets stored. The tests launch at a chosen level, steer with taps and text
 * commands, and read the outcome from state values, stored preferences and the buttons and texts
 * listed on screen. Where these say too little, a test reads the views, models and managers
 * directly. Many checks hold only at their place in the sequence: a balance is read before the
 * step that changes it, and the settings for ads and starting items are made before the launch.
 */
#include "tests/scenarios/ScreensTest.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SkinnedMeshRenderer.h"
#include "engine/scene/Search.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextInput.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/feedback/LocalizationManager.h"
#include "game/flow/hud/DistanceGUIManager.h"
#include "game/flow/hud/TargetUIManager.h"
#include "game/flow/levels/LevelBehaviour.h"
#include "game/flow/levels/LevelManager.h"
#include "game/ui/map/MapView.h"
#include "game/ui/settings/SettingsView.h"
#include "game/ui/settings/SettingsViewModel.h"
#include "game/ui/shop/StoreScene.h"
#include "game/ui/topbar/TopBarViewModel.h"
#include "tools/drive/UiSurvey.h"

namespace tests {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Needs a launched game, because the manager's instance and its map view are both dereferenced
// without a check.
const Views::MapView& Map() {
    return *Managers::UIManager::Instance()->_mapView;
}

/// The ad unit of the banner on screen; empty when there is none.
std::string BannerOnScreen() {
    // The banner is known by a label named "Details" whose root is "BannerAd". The unit is the
    // last word of its text, and a text without a space is returned whole, since rfind then gives
    // npos and adding 1 wraps it to 0.
    for (const engine::Ref<engine::Text>& label : engine::FindAllOfType<engine::Text>()) {
        if (label->Object().Name() != "Details" || label->Object().Root().Name() != "BannerAd") continue;
        const std::string& text = label->GetText();
        return text.substr(text.rfind(' ') + 1);
    }
    return {};
}

/// The page's pins from the lowest: "+" for a passed one, "@" for the highlighted one and "." for the others.
std::string PinMarks() {
    // The highlight is asked first, so a pin that is both passed and highlighted reads "@". With
    // two levels passed and the third one next, a page of ten pins gives "++@.......".
    std::string marks;
    for (const auto& [index, trail] : Map().trailPoints) {
        marks += trail.highlight->IsActive() ? '@' : trail.pinView->State() ? '+' : '.';
    }
    return marks;
}

TEST_F(ScreensTest, TheStartMenuHoldsTheWalkAndGivesWayToTheMap) {
    LaunchAt(2);
    Do("wait 10");
    // The ten seconds show that the level does not start by itself: the gun stays out of the
    // player's hands until the start menu is tapped.
    EXPECT_EQ(State("gunControl"), false);

    Tap("TopBar/settingsButton");
    EXPECT_THAT(Listed("buttons"), Not(Contains("Settings/restartButton")));
    Tap("Settings/mainMenuButton");
    EXPECT_TRUE(IsOpen("Map"));
    EXPECT_FALSE(IsOpen("StartMenu"));

    // The way back from the map ends at the start menu again, so the fight needs the second tap as
    // well.
    Tap("Map/continueButton");
    Tap("StartMenu/tapToPlayButton");
    Do("until gunControl=true 20");
    EXPECT_FALSE(IsOpen("StartMenu"));
}

TEST_F(ScreensTest, TheShopGivesBackTheStartMenuUntilThePlayerTapsToPlay) {
    LaunchAt(2);
    Tap("StartMenu/shopButton");
    EXPECT_FALSE(IsOpen("StartMenu"));
    Tap("Shop/topCloseButton");
    EXPECT_TRUE(IsOpen("StartMenu"));

    // The second half opens the shop from the settings, after the fight has begun. Closing it must
    // lead back to the fight, with the gun still under control, and not to the start menu as
    // above.
    Tap("StartMenu/tapToPlayButton");
    Do("until gunControl=true 20");
    Tap("TopBar/settingsButton");
    Tap("Settings/shopButton");
    Tap("Shop/topCloseButton");
    Do("wait 1");
    EXPECT_FALSE(IsOpen("StartMenu"));
    EXPECT_EQ(State("gunControl"), true);
}

TEST_F(ScreensTest, TheSettingsPauseTheFightAndStoreTheirSwitches) {
    Play(2);
    Tap("TopBar/settingsButton");
    EXPECT_EQ(State("timeScale"), 0.0f);
    // Taken while the time scale is 0 and compared after twenty seconds of waiting, so a fight
    // that went on behind the popup would show up as a change in the targets.
    const engine::Value targets = State("targets");

    for (const char* toggle : {"audioToggle", "musicToggle", "vibrationToggle"}) Tap(std::string("Settings/") + toggle);
    Do("wait 20");
    EXPECT_EQ(State("targets"), targets);
    // The preferences run opposite ways: switching vibration off stores 0, while switching the
    // music off stores 1, because that one records the muting. The sound's preference is a muting
    // one too, but is written only when this popup closes.
    EXPECT_EQ(Pref("VbrtnPreference"), 0);
    EXPECT_EQ(Pref("MusicMutePreference"), 1);
    EXPECT_NE(Pref("MutePreference"), 1) << "the sound setting waits for the closing";

    Tap("Settings/bottomCloseButton");
    EXPECT_EQ(Pref("MutePreference"), 1);
    EXPECT_EQ(State("timeScale"), 1.0f);
    EXPECT_EQ(Rockets(), 8) << "no tap on the popup is a shot";

    LeaveForMap();
    Tap("Map/mapOpenSettingsButton");
    Tap("MapSettings/audioToggle");
    // Read before the map's popup is closed: here the tap itself stores the sound setting, unlike
    // in the popup of the fight. The sound was muted above, so this tap turns it on again and
    // stores 0.
    EXPECT_EQ(Pref("MutePreference"), 0);
    Tap("MapSettings/closeButton");
    EXPECT_FALSE(IsOpen("MapSettings"));
}

TEST_F(ScreensTest, EachSwitchShowsItsOwnIconForOnAndForOff) {
    Play(2);
    Tap("TopBar/settingsButton");
    const Views::SettingsView& settings = UIModule::Get<ViewModels::SettingsViewModel>()->View();
    // Returns the sprite of whichever icon is active and checks on the way that exactly one of the
    // two is. Comparing sprites rather than objects also catches a toggle whose two icons look the
    // same.
    const auto icon = [](const Views::ModernToggleElement& toggle) {
        const bool on = toggle.onIcon->IsActive();
        EXPECT_NE(on, toggle.offIcon->IsActive()) << "one icon at a time";
        return (on ? toggle.onIcon : toggle.offIcon)->GetComponent<engine::Image>()->GetSprite();
    };
    const std::pair<const char*, const Views::ModernToggleElement*> switches[] = {
        {"audioToggle", settings.audioToggle.Get()},
        {"musicToggle", settings.musicToggle.Get()},
        {"vibrationToggle", settings.vibrationToggle.Get()}};
    for (const auto& [name, each] : switches) {
        SCOPED_TRACE(name);
        const Views::ModernToggleElement& toggle = *each;
        const auto loud = icon(toggle);
        // Each switch is tapped twice, so it ends as it began and the next one is tried from the
        // same settings.
        Tap(std::string("Settings/") + name);
        Do("wait 1");
        EXPECT_NE(icon(toggle), loud) << "switched off";
        Tap(std::string("Settings/") + name);
        Do("wait 1");
        EXPECT_EQ(icon(toggle), loud) << "switched on again";
    }
}

TEST_F(ScreensTest, AShopVisitLeavesNoEmptyCardOverTheFight) {
    LaunchAt(6);
    Tap("StartMenu/shopButton");
    Tap("Shop/topCloseButton");
    Do("advance");
    // Fetched once and asked again after each screen, including on the next level, so all three
    // checks look at the same panel.
    const Ref<SceneObject> card = game::DistanceGUIManager::distanceGUI()->targetPanel;
    EXPECT_FALSE(card->IsActive()) << "from the start menu";

    Tap("TopBar/settingsButton");
    Tap("Settings/shopButton");
    Tap("Shop/topCloseButton");
    Do("wait 1");
    EXPECT_FALSE(card->IsActive()) << "from the settings";
    EXPECT_EQ(Do("autoplay")["result"], "won");
    Tap("Victory/continueButton");
    Do("until screens=Map 5");
    Do("advance");
    EXPECT_FALSE(card->IsActive()) << "on the next level";
}

TEST_F(ScreensTest, TheCoinCounterKeepsItsNumberAfterEachScreenThatShowedIt) {
    Play(6);
    // The balance is read once, with its thousands grouped, so 1500 is looked for as "1,500". This
    // works because no step of the test earns or spends coins: the level is lost or restarted but
    // not won.
    const std::string balance = Format("{0:n0}", State("coins").AsInt());
    // Waits a second for the counter to settle, then wants the whole number as one of the texts on
    // screen. The argument only names the step in a failure.
    const auto counted = [&](const char* after) {
        Do("wait 1");
        EXPECT_THAT(Listed("texts"), Contains(balance)) << after;
    };
    counted("at the start");
    Tap("TopBar/settingsButton");
    Tap("Settings/shopButton");
    Tap("Shop/topCloseButton");
    counted("after the shop");
    Tap("TopBar/settingsButton");
    Tap("Settings/restartButton");
    Do("advance");
    counted("after a restart");
    // Losing and retrying goes through the defeat screen, while the restart above goes through the
    // settings, so both ways of beginning the level again are covered.
    Lose();
    Tap("Defeat/retryButton");
    Do("advance");
    counted("after a retry");
    LeaveForMap();
    Tap("Map/leaderBoardButton");
    Tap("LeaderBoard/closeButton");
    Tap("Map/continueButton");
    Do("advance");
    counted("after the league");
}

TEST_F(ScreensTest, NothingOfTheFightIsDrawnOverTheStoreOrLeftStandingBeneathTheVictory) {
    Play(4);
    std::vector<Ref<SceneObject>> bars;
    // Not every soldier carries a health bar, so those without one are passed over. The assertion
    // below keeps the counts from agreeing merely because there were no bars at all.
    for (const Ref<game::DamageManager> soldier : engine::FindAllOfType<game::DamageManager>()) {
        if (soldier->healthBar) bars.push_back(soldier->healthBar->Object());
    }
    ASSERT_FALSE(bars.empty()) << "the level has riflemen";
    // Counts the bars whose layer the camera on screen would draw. The camera is looked up at each
    // call, because the store shows its own, and the answer must change with it while the bars
    // themselves stay as they are.
    const auto drawn = [&bars] {
        const Ref<engine::Camera> camera = engine::Camera::OnScreen();
        return std::ranges::count_if(bars,
                                     [&](Ref<SceneObject> bar) { return camera->cullingMask.Contains(bar->Layer()); });
    };
    EXPECT_EQ(drawn(), std::ssize(bars)) << "the fight's camera shows a wounded soldier's bar";
    Tap("TopBar/settingsButton");
    Tap("Settings/shopButton");
    Do("wait 1");
    EXPECT_EQ(drawn(), 0) << "the store's camera shows none";
    Tap("Shop/topCloseButton");

    EXPECT_EQ(Do("autoplay")["result"], "won");
    Do("until screens=Victory 10");
    EXPECT_THAT(Listed("buttons"), Not(Contains("TopBar/changeWeaponButton")));
    // Asks the button's own object as well, so the result does not rest only on the button missing
    // from the list.
    EXPECT_FALSE(UIModule::Get<ViewModels::TopBarViewModel>()->View().changeWeaponButton->Object().IsActive());
    Tap("Victory/continueButton");
    Do("until screens=Map 5");
    Do("advance");
    EXPECT_THAT(Listed("buttons"), Contains("TopBar/changeWeaponButton")) << "the next fight has it back";
}

/// The level's reports since last asked, in order, as "adjust:name" or "firebase:name", with Firebase's parameters.
std::vector<std::pair<std::string, engine::Value>> Reports(const engine::Value& reply) {
    // Keeps two kinds of call, Adjust's TrackEvent and Firebase's LogEvent, and drops the rest, so
    // other calls to the vendors do not disturb the order that the tests compare.
    std::vector<std::pair<std::string, engine::Value>> reports;
    for (const engine::Value& call : reply["calls"].AsList()) {
        const std::string to = call["to"].ToString();
        if ((to == "adjust" && call["call"] == "TrackEvent") || (to == "firebase" && call["call"] == "LogEvent")) {
            reports.emplace_back(to + ":" + call["name"].ToString(), call["parameters"]);
        }
    }
    return reports;
}

// Leaves the parameters out so that the names can be matched as a plain sequence.
std::vector<std::string> Names(const std::vector<std::pair<std::string, engine::Value>>& reports) {
    std::vector<std::string> names;
    for (const auto& [name, parameters] : reports) names.push_back(name);
    return names;
}

TEST_F(ScreensTest, EachLevelReportGoesOutInItsOrderWithTheLevelsNumberAndMilestone) {
    // Each call returns only what came in since the previous one, so the calls divide the reports
    // into phases. One call too many or too few moves reports into the wrong phase.
    const auto reports = [this] { return Reports(Do("calls")); };
    LaunchAt(20);
    Do("advance");
    EXPECT_THAT(Names(reports()),
                testing::IsSupersetOf({"adjust:level20_start", "firebase:level_start", "firebase:KVR_Level_START_20"}));
    ASSERT_EQ(Do("autoplay")["result"], "won");
    Do("wait 1");
    const auto won = reports();
    // The exact sequence is asserted before won[1] is read, so the index surely means
    // "firebase:level_end". A changed order must change the indexes below too.
    ASSERT_THAT(Names(won), testing::ElementsAre("adjust:level20_complete", "firebase:level_end",
                                                 "firebase:KVR_Level_COMPLETE_20"));
    EXPECT_TRUE(won[1].second["Level_Name"].IsInteger());
    // The type of the same parameter depends on the event: level_end sends the level's number as
    // an integer, while Level_Fail and Level_Restart send it as text, "30".
    EXPECT_EQ(won[1].second["Level_Name"].AsInt(), 20);
    EXPECT_TRUE(won[1].second["Level_Completed_Time"].IsNumber());

    LaunchAt(30);
    Do("advance");
    // Throws away the reports of the start, so that the next call holds those of the defeat alone.
    reports();
    Lose();
    const auto lost = reports();
    ASSERT_THAT(Names(lost),
                testing::ElementsAre("adjust:level30_fail", "firebase:Level_Fail", "firebase:KVR_Level_FAIL_30"));
    EXPECT_EQ(lost[1].second["Level_Name"], "30");
    EXPECT_EQ(lost[1].second["Fail_Reason"], "Hostage_Kill");
    EXPECT_TRUE(lost[1].second["Level_Completed_Time"].IsNumber());

    Tap("Defeat/retryButton");
    Do("until gunControl=true 20");
    const auto retried = reports();
    EXPECT_THAT(Names(retried), testing::IsSupersetOf({"adjust:level30_restart", "firebase:Level_Restart",
                                                       "firebase:KVR_Level_RESTART_30", "adjust:level30_start",
                                                       "firebase:KVR_Level_START_30"}));
    // The superset above ignores order, so the first place is checked by itself: the restart is
    // reported before the start that follows it.
    EXPECT_EQ(Names(retried).front(), "adjust:level30_restart");
    EXPECT_EQ(retried[1].second["Level_Name"], "30");

    LaunchAt(21);
    Do("advance");
    // Levels 20 and 30 send the additional KVR reports and level 21 sends none, which shows that
    // they belong to certain levels only.
    EXPECT_THAT(Names(reports()), testing::Not(testing::Contains(testing::StartsWith("firebase:KVR"))));
    Quit();
}

TEST_F(ScreensTest, TheDebugJumpRestartsAtTheEnteredLevelAndAJumpToTheFirstForgetsEverything) {
    Play(2);
    // This reference is used across all the jumps, so the test relies on the manager outliving the
    // reload of a level.
    Managers::GameManager& game = *Managers::GameManager::Instance();
    // Types the text into the debug field and triggers the jump directly, then allows two seconds
    // for the reload before moving on into the level.
    const auto jump = [&](std::string_view text) {
        game.levelGoToInput->SetText(text);
        game.DebugSetLevel();
        Do("wait 2");
        Do("advance");
    };

    jump("7");
    EXPECT_EQ(State("level"), 7);
    // The store holds the last level passed, one below the level being played, so a jump to 7
    // writes 6.
    EXPECT_EQ(Pref("LastPlayedLevel"), 6);
    EXPECT_EQ(game.levelNumber->GetText(), "7");

    // A text that is no number changes nothing: the level and the number shown both stay at 7.
    jump("seven");
    EXPECT_EQ(State("level"), 7);
    EXPECT_EQ(game.levelNumber->GetText(), "7");

    jump("1");
    EXPECT_EQ(State("level"), 1);
    // An unrelated entry serves as the witness: once it is gone, the jump to level 1 has removed
    // more than the progress.
    EXPECT_TRUE(Pref("RatedUs").IsNone()) << "the whole store is cleared";
}

TEST_F(ScreensTest, TheSettingsRestartALevelOrLeaveItForTheMap) {
    Play(2);
    const engine::Value waves = State("wavesLeft");
    for (const std::string way : {"restartButton", "mainMenuButton"}) {
        SCOPED_TRACE(way);
        // Fires a rocket first, so that there is something to undo. Without the shot, the checks
        // of the rockets and the waves could pass even if nothing had been reset.
        Do("aim enemy");
        Do("up");
        Do("until gunControl=false 5");
        Tap("TopBar/settingsButton");
        Tap("Settings/" + way);
        Do("wait 2");
        // The same command serves both ways: after the restart it goes on from the level, and
        // after the main menu button from the map.
        Do("advance");
        EXPECT_EQ(State("level"), 2);
        EXPECT_EQ(State("wavesLeft"), waves);
        EXPECT_EQ(Rockets(), 8);
    }
    EXPECT_EQ(Do("autoplay")["result"], "won");
}

TEST_F(ScreensTest, ARestartOrAWayToTheMapTappedTwiceHappensOnce) {
    for (const char* way : {"restartButton", "mainMenuButton"}) {
        SCOPED_TRACE(way);
        Play(2);
        int loads = 0;
        int disposals = 0;
        // The counters are added after Play, so the load that began this attempt is not among
        // them, and are new in each round.
        Managers::LevelManager::LevelLoaded().Add([&loads] { ++loads; });
        Managers::LevelManager::LevelDisposing().Add([&disposals] { ++disposals; });
        Tap("TopBar/settingsButton");
        const Views::SettingsView& settings = UIModule::Get<ViewModels::SettingsViewModel>()->View();
        ClickTwice(std::string_view(way) == "restartButton" ? *settings.restartButton : *settings.mainMenuButton);
        Do("wait 3");
        // A restart reloads the level by itself, while the way to the map loads it only once the
        // map's button is tapped. Both then come to one load and one disposal, and a second tap
        // that took effect would make it two.
        if (IsOpen("Map")) Tap("Map/continueButton");
        Do("advance");
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(disposals, 1);
        EXPECT_EQ(State("level"), 2);
    }
}

TEST_F(ScreensTest, AVictoryPaysOnceAndLeadsToTheMap) {
    Play(2);
    Do("autoplay");
    // Worked out before the continue button is tapped, while the winnings are not yet in the
    // balance. Paying them twice would overshoot this sum.
    const int coins = State("coins").AsInt() + Victory().Model().EarnedMoney.Value();
    // The button comes later than the popup, so it is missing at first and there to be clicked
    // after the two seconds below.
    EXPECT_THAT(Listed("buttons"), Not(Contains("Victory/continueButton")));
    Do("wait 2");
    EXPECT_THAT(Listed("texts"), IsSupersetOf({"+1,000", "%40", "x2.5"}));

    int disposals = 0;
    Managers::LevelManager::LevelDisposing().Add([&disposals] { ++disposals; });
    ClickTwice(*Victory().View().continueButton);
    Do("until screens=Map 2");
    Do("wait 3");
    EXPECT_EQ(State("coins"), coins);
    EXPECT_THAT(Listed("texts"), Contains(Format("{0:n0}", coins))) << "the map shows the balance";
    EXPECT_EQ(disposals, 1);
    // Levels 1 and 2 are passed and level 3 is highlighted, so the double click moved the player
    // on by one level and not by two.
    EXPECT_EQ(PinMarks(), "++@.......");
    Quit();
}

TEST_F(ScreensTest, TheVictorysInterstitialHoldsItsContinueOnceAndNoLaterAd) {
    WithoutAdFreeItem();
    Play(7);
    Do("clock 3600");  // long past the first interstitial's wait
    Do("autoplay");
    // The interstitial stands over the button, so its object says whether it is shown.
    const SceneObject& continueButton = Victory().View().continueButton->Object();
    Do("until screens=Ad 6");
    Do("wait 3");
    EXPECT_FALSE(continueButton.IsActive()) << "hidden while the interstitial plays";
    Do("tap Ad/closeButton");
    // The two waits bracket the moment: 1.5 s after the closing the button must still be hidden,
    // and at 2 s it must be there.
    Do("wait 1.5");
    EXPECT_FALSE(continueButton.IsActive());
    Do("wait 0.5");
    EXPECT_TRUE(continueButton.IsActive()) << "1.75 s after the interstitial closed";

    // Another interstitial while the victory stands, not the one that it asked for, leaves the button alone.
    Do("clock 3600");
    Managers::GameManager::ShowInterstitial("AnotherIntersShow");
    Do("until screens=Ad 6");
    Do("wait 1");
    EXPECT_TRUE(continueButton.IsActiveSelf());
    Do("tap Ad/closeButton");
    // 0.3 s is well short of the delay measured above, so an ad that wrongly started the hold
    // again would still have the button hidden at this point.
    Do("wait 0.3");
    EXPECT_TRUE(continueButton.IsActive());
    EXPECT_EQ(State("errors").AsInt(), 0);
}

TEST_F(ScreensTest, AShopOnTopOfTheVictoryLeavesItOpenAndTheGamePaused) {
    Play(2);
    ASSERT_EQ(Do("autoplay")["result"], "won");
    Do("until screens=Victory 10");
    Do("wait 2");
    Managers::UIManager::Instance()->ShowShopOnTop();
    Do("wait 1");
    EXPECT_TRUE(IsOpen("Victory"));
    EXPECT_TRUE(IsOpen("Shop"));

    // Hides the money on purpose, so that the last check proves that closing the shop shows it
    // again and does not just find it as it was.
    ViewModels::TopBar().Model().ShowMoney.SetValue(false);
    Tap("Shop/topCloseButton");
    Do("wait 1");
    EXPECT_FALSE(IsOpen("Shop"));
    EXPECT_TRUE(IsOpen("Victory"));
    // Closing the shop must not resume the game, because the victory is still open beneath it.
    EXPECT_TRUE(Managers::GameManager::Instance()->Paused.Value());
    EXPECT_EQ(State("timeScale"), 0.0f);
    EXPECT_TRUE(ViewModels::TopBar().Model().ShowMoney.Value());
}

TEST_F(ScreensTest, AVideoMultipliesTheWinOnceByTheBarOrByTwo) {
    // One level with the multiplier bar and one without, since the two take their factor from
    // different places.
    for (const int level : {2, 3}) {
        SCOPED_TRACE(level);
        Play(level);
        Do("autoplay");
        Do("wait 1");
        // Both amounts are read before the video, while the balance is still without the winnings,
        // so the sums below start from a known base.
        const int coins = State("coins").AsInt();
        const int earned = Victory().Model().EarnedMoney.Value();
        const Views::VictoryView& view = Victory().View();
        EXPECT_EQ(view.ShowsMultiplierBar(), level == 2) << "the bar comes after every second level";

        ClickTwice(*view.multiplyRewardAdButton);
        Do("until screens=Ad 5");
        // Read once the ad is up, after the click has been handled. With the bar the factor is the
        // one it stands at, and without it the factor is a flat 2.
        const float factor = view.ShowsMultiplierBar() ? view.gambling->rewardCount : 2;
        Do("wait 4");
        // The product is cut to a whole number, not rounded: 333 earned at 2.5 gives 832.5 and
        // counts as 832.
        EXPECT_EQ(Victory().Model().EarnedMoney.Value(), static_cast<int>(static_cast<float>(earned) * factor));
        Do("until screens=Map 10");
        Do("wait 3");
        // The winnings enter the balance once, although the button was clicked twice, and the map
        // opens without a tap on the continue button.
        EXPECT_EQ(State("coins"), coins + static_cast<int>(static_cast<float>(earned) * factor));
        Quit();
    }
}

// The enemy row counts the soldiers of every wave, not only those of the first, which would read 14 of 3 by the end
// of this level and pay a target bonus of 466 for one row.
TEST_F(ScreensTest, TheEnemyRowCountsTheSoldiersOfEveryWaveAndEndsFull) {
    Play(7);
    const auto rows = game::TargetUIManager::Instance()->Root->GetComponentsInChildren<game::TargetItemElement>();
    ASSERT_EQ(rows.size(), 1u);
    const game::TargetItemElement& row = *rows[0];
    // With a single wave, a total of the first wave would equal the total of the level and the
    // test could not tell them apart.
    ASSERT_GT(State("wavesLeft").AsInt(), 1);
    EXPECT_EQ(row.DestroyedCount->GetText(), "0");
    // Taken before the first shot. After the win the kills, the row's count and its total must all
    // equal this number, so a total that grew during the fight fails too.
    const std::string total = row.totalCount->GetText();

    ASSERT_EQ(Do("autoplay")["result"].AsString(), "won");
    EXPECT_EQ(std::to_string(Victory().Model().TotalKill.Value()), total) << "each soldier is counted once";
    EXPECT_EQ(row.DestroyedCount->GetText(), total);
    EXPECT_EQ(row.totalCount->GetText(), total);
    EXPECT_TRUE(row.DestroyedIcon->Object().IsActive());
    Do("wait 4");
    // A full row pays 100, while the 14 of 3 mentioned above would pay 14 / 3 * 100, cut to 466.
    EXPECT_EQ(Victory().Model().HeadMoney.Value(), 100);
}

TEST_F(ScreensTest, AnOfferLeftStandingRetriesAfterTenSecondsOfTheGameInFront) {
    Play(2);
    // Called once the level is up, so that only the retry is counted.
    CountLevelLoads();
    Lose();
    Do("wait 5");
    Do("background");
    Do("wait 10");
    Do("foreground");
    // Five seconds before and four after make nine in front, and the ten in the background do not
    // count. The tenth second, and with it the retry, falls within the two that follow.
    Do("wait 4");
    ExpectTheDefeatToRetryWithinTwoSeconds();
    EXPECT_EQ(m_levelLoads, 1);
}

// The focus lost before the defeat screen opened holds nothing: the countdown runs from its opening, and the level is
// retried by itself as for a player who looks on without a tap.
TEST_F(ScreensTest, AnOfferThatOpensWhileTheGameIsAwayRetriesAfterItsTenSeconds) {
    Play(2);
    CountLevelLoads();
    // Fails the level directly, so that the game can be sent to the background before the defeat
    // screen has opened.
    Managers::GameManager::Instance()->FailLevel(Managers::FailReason::Hostage_Kill, "Lost");
    Do("background");
    Do("until screens=Defeat 3");
    // The game stays in the background for the whole countdown, in contrast to the test above,
    // where leaving in the middle stops it.
    Do("wait 9");
    ExpectTheDefeatToRetryWithinTwoSeconds();
    Do("wait 2");
    EXPECT_EQ(m_levelLoads, 1);
    // Coming back afterwards must not bring the defeat screen up again.
    Do("foreground");
    Do("wait 1");
    EXPECT_FALSE(IsOpen("Defeat"));
}

// Without the ad-free item an interstitial comes over the defeat screen two seconds in. While it covers the screen the
// countdown waits, as it does while the game is in the background: the player comes back to the heart he left, and
// what was left of the ten seconds is still his to choose in.
TEST_F(ScreensTest, WithoutTheAdFreeItemTheInterstitialOverTheDefeatTakesNoneOfItsCountdown) {
    WithoutAdFreeItem();
    Play(7);
    CountLevelLoads();
    // A rocket into the sky wakes the soldiers, who shoot the avatar down, past the first minute of a session in
    // which no interstitial is shown.
    for (const char* hand : {"down 270 700", "wait 0.8", "move 270 660", "move 270 620", "wait 0.3", "up"}) Do(hand);
    Do("until screens=Defeat 150");
    ASSERT_GT(State("time").AsFloat(), 60);
    // Looks in steps of 0.02 s, for at most 8 s, so that the heart is read almost at the moment
    // the ad opens. A coarser step would let more of the countdown pass unseen and blur the
    // comparison below.
    for (int frame = 0; frame < 400 && !IsOpen("Ad"); ++frame) Do("wait 0.02");
    ASSERT_TRUE(IsOpen("Ad")) << "no interstitial came over the defeat";
    const float left = Defeat().View().heartIndicator->FillAmount();
    // The player watches it to its end.
    for (int frame = 0; frame < 1500 && IsOpen("Ad"); ++frame) Do("wait 0.02");
    ASSERT_FALSE(IsOpen("Ad")) << "the interstitial never closed";
    EXPECT_NEAR(Defeat().View().heartIndicator->FillAmount(), left, 0.02) << "the heart ran on behind the ad";

    // Turns the share left in the heart into seconds. With 0.8 left of ten seconds this waits 7.5,
    // when the offer must still stand, and the 1.5 that follow go past the eighth second, when it
    // must be gone.
    Do(Format("wait {0}", left * Models::DefeatModel::duration - 0.5f));
    EXPECT_TRUE(IsOpen("Defeat")) << "the countdown ended early";
    Do("wait 1.5");
    EXPECT_FALSE(IsOpen("Defeat"));
    Do("wait 2");
    EXPECT_EQ(m_levelLoads, 1) << "the level was retried once";
}

TEST_F(ScreensTest, WithoutAVideoADefeatWaitsForOneRetry) {
    // No ad fills from the start, so the defeat screen has no video to offer in either attempt.
    Set("StandIns.adsFill=false");
    Play(2);
    CountLevelLoads();

    for (int attempt = 1; attempt <= 2; ++attempt) {
        Lose();
        Do("wait 1.5");
        EXPECT_THAT(Listed("buttons"), Not(Contains("Defeat/retryButton")));
        // Without a video the skip leads nowhere: after another fifteen seconds the player is
        // still on the defeat screen.
        Tap("Defeat/skipButton");
        Do("wait 15");
        // The heart is still full after far more than the ten seconds, so no countdown runs and
        // the level waits for the player's tap.
        EXPECT_EQ(Defeat().View().heartIndicator->FillAmount(), 1);
        EXPECT_THAT(Listed("buttons"), Contains("Defeat/retryButton"));
        EXPECT_THAT(Listed("buttons"), Not(Contains("Defeat/continueAdButton")));

        ClickTwice(*Defeat().View().retryButton);
        Do("until gunControl=true 20");
        // The count goes on over both attempts: 1 after the first and 2 after the second, although
        // the button is clicked twice each time.
        EXPECT_EQ(m_levelLoads, attempt);
        EXPECT_EQ(State("level"), 2);
        EXPECT_EQ(State("timeScale"), 1.0f);
    }
    Quit();
}

TEST_F(ScreensTest, AContinueForAVideoGivesThreeMoreRocketsToThatAttemptOnly) {
    Play(2);
    // Switches to the rifle first, so that the check of the weapon below shows a real change.
    Tap("TopBar/changeWeaponButton");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        LoseAndContinueForAVideo();
        // 8 + 3 = 11 both times. A bonus that piled up would read 14 in the second round.
        EXPECT_EQ(Rockets(), 11) << "three on top of the clip, and not on top of the last three";
        EXPECT_EQ(State("weapon"), "Rocket") << "the rifle gives way to the rockets";
    }

    Lose();
    Tap("Defeat/retryButton");
    Do("until gunControl=true 20");
    // An ordinary retry begins a new attempt with the plain clip, so the three extra rockets are
    // gone.
    EXPECT_EQ(Rockets(), 8);
}

TEST_F(ScreensTest, AnAdNetworkThatAnswersLateStillGivesTheVideosOffers) {
    // Only the start of the network is slowed down; its other calls are left as they are.
    Set(R"(StandIns.vendors={"max": {"delay": 10.5, "only": ["InitializeSdk"]}})");
    LaunchAt(2);
    Do("wait 10");  // the network has answered by now
    Do("advance");
    Lose();
    Do("wait 8");
    WatchVideo("Defeat/continueAdButton");
    Do("until gunControl=true 20");
    EXPECT_EQ(Rockets(), 11);

    // The victory's video is tried as well, since it is a second offer that depends on the same
    // late start.
    ASSERT_EQ(Do("autoplay")["result"], "won");
    Do("wait 1");
    ClickTwice(*Victory().View().multiplyRewardAdButton);
    Do("until screens=Ad 5");
}

// The video unit that pays best is still reloading the ad that the player has just watched when he loses again; the
// other unit holds an ad, so the offer stands, and taking it plays that ad.
TEST_F(ScreensTest, AVideoAskedForWhileTheBestPaidUnitReloadsPlaysTheUnitThatHoldsOne) {
    // Slows the loading of rewarded ads alone to 20 s, long enough that the unit just watched is
    // still empty when the second defeat comes.
    Set(R"(StandIns.vendors={"max": {"delay": 20, "only": ["LoadRewarded"]}})");
    LaunchAt(2);
    Do("wait 35");  // both units have an ad by now
    Do("advance");
    // Lists the units whose ads were shown since the last call, in order.
    const auto shownUnits = [this] {
        std::vector<std::string> units;
        const engine::ValueList calls = Do("calls")["calls"].AsList();
        for (const Value& call : calls) {
            if (call["call"] == "ShowRewarded") units.push_back(call["adUnitId"].AsString());
        }
        return units;
    };
    // Drops what the launch and the waiting left behind, so that the list at the end holds the two
    // videos only.
    shownUnits();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        LoseAndContinueForAVideo();
        EXPECT_EQ(Rockets(), 11);
    }
    // The first attempt uses up the ad of the main unit, and the second gets the fast unit's
    // instead of waiting for the main one.
    EXPECT_THAT(shownUnits(), testing::ElementsAre("rewarded-main", "rewarded-fast"));
}

TEST_F(ScreensTest, WithoutTheAdFreeItemTheMainBannerShowsWhenTheFastOneNeverFills) {
    // Both settings come before the launch: the player starts without the item that keeps ads
    // away, and the fast banner has nothing to show.
    Set(R"(HollinConfig.StartingItems={"zv-noads-dataitem": 0})");
    Set(R"(StandIns.ads={"unfilledUnits": ["banner-fast"]})");
    LaunchAt(2);
    Do("wait 10");
    EXPECT_EQ(BannerOnScreen(), "banner-main");
    Do("advance");
    Do("wait 40");  // through the rotation's polls and the banner's refreshes
    EXPECT_EQ(BannerOnScreen(), "banner-main");
}

TEST_F(ScreensTest, WithoutTheAdFreeItemTheBannerCoversNoButtonOfTheLevelOrOfTheScreensAfterIt) {
    // Each of those buttons is within reach of a press, and none of it lies under the banner, which shows.
    const auto ExpectClearOfTheBanner = [this](const std::vector<std::string>& buttons) {
        const std::vector<drive::ReachableButton> reachable = drive::ReachableButtons();
        const auto find = [&](std::string_view name) {
            return std::ranges::find(reachable, name, &drive::ReachableButton::name);
        };
        const auto banner = find("BannerAd/panel");
        // In a lambda a failed ASSERT leaves only the lambda, so without a banner this screen's
        // buttons go unchecked while the test goes on to the next screen.
        ASSERT_NE(banner, reachable.end()) << "no banner shows over " << engine::ToJson(State("screens"));
        for (const std::string& name : buttons) {
            const auto button = find(name);
            if (button == reachable.end()) {
                // A missing button is reported without stopping, so one run names each button of
                // the list that is out of reach or covered.
                ADD_FAILURE() << name << " is out of reach";
            } else {
                EXPECT_FALSE(button->area.Overlaps(banner->area)) << name << " lies partly under the banner";
            }
        }
    };
    WithoutAdFreeItem();
    LaunchAt(2);
    Do("wait 6");  // the banner comes after the fast one's wait
    ExpectClearOfTheBanner({"StartMenu/tapToPlayButton", "StartMenu/shopButton", "StartMenu/dailyRewardButton"});
    Tap("StartMenu/shopButton");
    Tap("Shop/bowCategoryButton");
    Do("wait 1");
    Swipe(Vec2(400, 575), Vec2(230, 575));  // to a launcher that is for sale
    ExpectClearOfTheBanner({"Shop/buyButton", "Shop/topCloseButton"});
    Tap("Shop/topCloseButton");
    Do("advance");
    ExpectClearOfTheBanner({"TopBar/changeWeaponButton", "TopBar/settingsButton"});

    ASSERT_EQ(Do("autoplay")["result"], "won");
    Do("until screens=Victory 10");
    Do("wait 2");  // for the continue button
    ExpectClearOfTheBanner({"Victory/continueButton", "Victory/multiplyRewardAdButton"});
    Tap("Victory/continueButton");
    AwaitButton("Map/continueButton");
    ExpectClearOfTheBanner({"Map/continueButton", "Map/shopButton", "Map/bulletRewardButton"});

    Tap("Map/continueButton");
    Do("advance");
    Lose();
    // Here the interstitial comes by itself over the defeat and has to be closed first, since the
    // buttons beneath it are what is checked.
    Do("until screens=Ad 5");  // the defeat's interstitial
    Do("tap Ad/closeButton");
    Do("wait 1");  // for the banner to come back
    ExpectClearOfTheBanner({"Defeat/retryButton", "Defeat/continueAdButton", "Defeat/skipButton", "Defeat/shopButton"});
    Tap("Defeat/retryButton");
    Do("until gunControl=true 20");
    EXPECT_FALSE(IsOpen("Defeat"));
    ExpectClearOfTheBanner({"TopBar/changeWeaponButton"});
    EXPECT_EQ(State("errors").AsInt(), 0);
}

/// With the ad-free item, and without it, when the banner shows over the shop.
class StoreFramingTest : public ScreensTest, public testing::WithParamInterface<bool> {};

TEST_P(StoreFramingTest, TheCharacterStandsBetweenTheTopBarAndTheSheetAndThePacksAmountOverTheChest) {
    const bool adFree = GetParam();
    if (!adFree) WithoutAdFreeItem();
    LaunchAt(2);
    Do("wait 6");  // the banner comes after the fast one's wait
    Tap("StartMenu/shopButton");
    Do("wait 1");  // for the store camera to settle on the character
    // Makes sure that the parameter took effect: the banner is absent exactly when the player has
    // the ad-free item. Otherwise both variants could measure the same layout.
    ASSERT_EQ(BannerOnScreen().empty(), adFree);

    const engine::Camera& camera = *engine::Camera::OnScreen();
    const engine::Bounds figure =
        Views::StoreScene::Instance()->armorSkin->Object().GetComponent<engine::SkinnedMeshRenderer>()->WorldBounds();
    // Projects a point on the figure's vertical axis to the screen and returns its height there.
    // Screen heights grow upwards, as the comparisons below assume.
    const auto shownAt = [&](float height) {
        return camera.WorldToScreenPoint({figure.Center().x, height, figure.Center().z}).y;
    };
    // The free strip runs from the upper edge of the sheet to the lower edge of the coin counter,
    // which stands for the top bar. The rectangle's y is its lower edge and Max().y its upper one.
    const float sheetTop =
        engine::RectTransform::ScreenRectOf(*engine::FindByName("Shop")->FindDescendant("Sheet")).Max().y;
    const float topBarBottom = engine::RectTransform::ScreenRectOf(*engine::FindByName("CoinCounter")).y;
    EXPECT_GT(shownAt(figure.min.y), sheetTop) << "the sheet hides his feet";
    EXPECT_LT(shownAt(figure.max.y), topBarBottom) << "the top bar hides his head";

    Tap("Shop/coinCategoryButton");
    Do("wait 1");
    const Views::StoreScene& store = *Views::StoreScene::Instance();
    engine::Bounds chest = store.chest->Object().GetComponent<engine::MeshRenderer>()->WorldBounds();
    // The lid has a renderer of its own, so its bounds are joined to those of the chest; without
    // them the highest point would be measured too low.
    chest.Encapsulate(store.chest->Object().FindChild("Lid")->GetComponent<engine::MeshRenderer>()->WorldBounds());
    const float lid = camera.WorldToScreenPoint({chest.Center().x, chest.max.y, chest.Center().z}).y;
    const float label = camera.WorldToScreenPoint(store.coinAmount->Object().Position()).y;
    EXPECT_GT(label, lid) << "the pack's amount lies on the chest";
    EXPECT_LT(label, topBarBottom);
}

// Names the two variants, so that a failure says which one it was instead of giving an index.
INSTANTIATE_TEST_SUITE_P(Shop, StoreFramingTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "AdFree" : "WithBanner"; });

TEST_F(ScreensTest, ASkipForAVideoPassesOverOneLevel) {
    Play(2);
    Lose();
    Do("wait 0.5");
    // A second click that took effect would pass over two levels and leave 3 in the store instead
    // of 2.
    ClickTwice(*Defeat().View().skipButton);
    Do("until screens=Ad 5");
    Do("wait 4");
    Do("until screens=Map 10");
    EXPECT_EQ(Pref("LastPlayedLevel"), 2);
    Tap("Map/continueButton");
    Do("advance");
    EXPECT_EQ(State("level"), 3);
    EXPECT_EQ(Rockets(), 8);
}

TEST_F(ScreensTest, TheMapsVideoGivesThreeMoreRocketsToTheNextLevelOnly) {
    Play(2);
    Do("autoplay");
    Tap("Victory/continueButton");
    Do("until screens=Map 10");
    WatchVideo("Map/bulletRewardButton");
    // No tap on the continue button is needed: after the video the map leads on into the next
    // level by itself.
    Do("until gunControl=true 30");
    EXPECT_EQ(State("level"), 3);
    EXPECT_EQ(Rockets(), 11);

    Tap("TopBar/settingsButton");
    Tap("Settings/restartButton");
    Do("until gunControl=true 20");
    EXPECT_EQ(State("level"), 3);
    // The restart repeats the same level with the plain clip, so the bonus is used up by the first
    // attempt even if no rocket was fired.
    EXPECT_EQ(Rockets(), 8);
}

TEST_F(ScreensTest, TheSettingsRestFromTheEndOfALevelUntilItsPopupOpens) {
    struct Ending {
        bool won;
        std::string popup;
    };
    for (const Ending& ending : {Ending{false, "Defeat"}, Ending{true, "Victory"}}) {
        SCOPED_TRACE(ending.popup);
        Play(2);
        // Ends the level directly with the wanted outcome, which makes both endings start from the
        // same fight.
        Managers::LevelManager::Instance()->CurrentLevel->LevelCompleteState(ending.won);
        Do("wait 0.5");
        // Half a second in, the popup is not up yet. This is the gap in which the settings must be
        // out of reach, and once the popup has opened they must respond again.
        EXPECT_THAT(Listed("buttons"), Not(Contains("TopBar/settingsButton")));
        Do("until screens=" + ending.popup);
        EXPECT_TRUE(ViewModels::TopBar().View().settingsButton->IsInteractable());
    }
}

TEST_F(ScreensTest, TheLuckTriesGoForVideosAndComeBackAllTogetherTheNextDay) {
    // Starting the clock at 22:30 leaves an hour and a half to midnight, so the tries are spent on
    // one day and the jump further down lands in the next.
    m_options.settings.virtualClockStart = engine::DateTime(2026, 1, 15, 22, 30);
    LaunchAt(2);
    LeaveForMap();
    Do("wait 3");
    EXPECT_THAT(Listed("texts"), Contains("3/3"));
    EXPECT_FALSE(Map().remainingTimeContainer->IsActive());

    // Each round costs a video and one try. From the first one on, the time left until the tries
    // return is shown, and it stays visible until they are back.
    for (const std::string left : {"2/3", "1/3", "0/3"}) {
        WatchVideo("Map/rocketLuckButton");
        Tap("RocketLuck/startButton");
        Do("wait 8");
        Tap("RocketLuck/wonPanelCollectButton");
        Do("wait 3");
        EXPECT_THAT(Listed("texts"), Contains(left));
        EXPECT_TRUE(Map().remainingTimeContainer->IsActive());
        // One whole hour is left, and an hour is a twelfth of the dial: 360 / 12 = 30 degrees,
        // negative because the hand turns clockwise.
        EXPECT_NEAR(Map().hourHandImage->LocalRotation().z, engine::Euler({0, 0, -30}).z, 1e-4) << "an hour to go";
    }
    EXPECT_FALSE(Map().rocketLuckButton->IsInteractable());

    // Two hours take the clock from after 22:30 to past midnight. The wait that follows gives the
    // open map more than a minute to notice the new day.
    Do("clock 7200");
    Do("wait 61");
    EXPECT_THAT(Listed("texts"), Contains("3/3"));
    EXPECT_FALSE(Map().remainingTimeContainer->IsActive());
    const auto text = game::LocalizationManager::GetLocalizationString;
    // With nothing left to wait for, the text reads zero hours and zero minutes, with the unit
    // signs taken from the current language.
    EXPECT_EQ(Map().remainingTimeText->GetText(), Format("0{0} 0{1}", text("H"), text("M")));
    EXPECT_EQ(Map().hourHandImage->LocalRotation(), engine::kIdentity);
    EXPECT_TRUE(Map().rocketLuckButton->IsInteractable());
}

TEST_F(ScreensTest, TheDailyGiftOffersItselfOnTheMapOnlyOnce) {
    LaunchUnratedAt(5, /*dailyGiftOpened=*/false);
    LeaveForMap();
    Do("until screens=DailyReward 5");
    // Closing the gift without taking it counts as having been offered, which is what the second
    // visit to the map depends on.
    Tap("DailyReward/closeButton");
    EXPECT_FALSE(IsOpen("DailyReward"));

    Tap("Map/continueButton");
    Do("advance");
    LeaveForMap();
    // As long as the first visit was given for the gift to appear, so its absence now means
    // something.
    Do("wait 5");
    EXPECT_TRUE(IsOpen("Map"));
    EXPECT_FALSE(IsOpen("DailyReward"));
}

/// The region a level is built in, which begins its name.
std::string RegionOf(std::string_view level) {
    // Cuts the name at its first digit, so "Forest12" gives "Forest". A name without digits is
    // returned whole.
    return std::string(level.substr(0, level.find_first_of("0123456789")));
}

/// The level of that number, counted from 1, in the game's lists: the campaign's, and past it the loop's, round again.
std::string LevelOfNumber(int number) {
    const auto& lists = *Managers::LevelManager::Instance();
    // The number must be 1 or more, since 0 would turn into a huge unsigned index.
    const auto index = static_cast<std::size_t>(number - 1);
    if (index < lists.levelNameList.size()) return lists.levelNameList[index];
    // With 40 levels in the campaign and 10 in the loop, number 53 has index 52, and (52 - 40) %
    // 10 = 2 picks the third level of the loop.
    return lists.loopedLevelNameList[(index - lists.levelNameList.size()) % lists.loopedLevelNameList.size()];
}

TEST_F(ScreensTest, PastTheCampaignTheMapShowsTheRegionOfTheLevelThatItsContinueStarts) {
    constexpr int kLevel = 45;
    LaunchAt(kLevel);
    ASSERT_LT(Managers::LevelManager::Instance()->levelNameList.size(), std::size_t{kLevel}) << "not past the campaign";
    LeaveForMap();
    Do("until screens=Map 5");
    Do("wait 2");
    // The region on show is found before the continue button is tapped, because that tap leaves
    // the map.
    const auto shown = std::ranges::find_if(Map().regions, [](const auto& region) { return region->IsActive(); });
    ASSERT_NE(shown, Map().regions.end()) << "the map shows no region";
    Tap("Map/continueButton");
    Do("until scene=MainGame 10");
    Do("wait 3");
    EXPECT_EQ(RegionOf(State("levelName").AsString()), (*shown)->Name()) << State("levelName").AsString();
    EXPECT_EQ(State("errors").AsInt(), 0);
}

TEST_F(ScreensTest, TheMapShowsThePageAndTheRegionOfTheNextLevel) {
    // A page holds ten pins, and firstPin is the number on its lowest. Level 24 is on the page
    // that begins at 21, so three pins are passed and the fourth is highlighted: "+++@......".
    struct Page {
        int level;
        std::string marks, firstPin;
    };
    // past the campaign the levels repeat, each in its own region
    const Page pages[] = {{1, "@.........", "1"},   {10, "+++++++++@", "1"},  {11, "@.........", "11"},
                          {24, "+++@......", "21"}, {32, "+@........", "31"}, {38, "+++++++@..", "31"},
                          {45, "++++@.....", "41"}};
    LaunchAt(1);
    for (const Page& page : pages) {
        SCOPED_TRACE(page.level);
        const std::string region = RegionOf(LevelOfNumber(page.level));
        // The map points to the level after the last completed one, so one less than the wanted
        // level is stored.
        Managers::GameManager::SetLastCompletedLevel(page.level - 1);
        Managers::UIManager::Instance()->ShowMap({});
        Do("wait 2.5");
        EXPECT_EQ(PinMarks(), page.marks);
        EXPECT_EQ(Map().trailPoints.at(0).pinView->PinText(), page.firstPin);
        // The pin that leads back exists from the second page on: level 10 is still on the first
        // page, and level 11 opens the second.
        EXPECT_EQ(Map().loopBackPinTrail.pinView->Object().IsActive(), page.level > 10);
        EXPECT_THAT(Listed("texts"), Contains(std::to_string(page.level))) << "it is scrolled into view";
        // Checks every region and not just the right one, so a region left over from the page
        // before fails as well.
        for (const auto& shown : Map().regions) EXPECT_EQ(shown->IsActive(), shown->Name() == region);
        for (const auto& button :
             {Map().continueButton, Map().bulletRewardButton, Map().shopButton, Map().rocketLuckButton,
              Map().leaderBoardButton, Map().dailyRewardButton, Map().missionButton, Map().mapOpenSettingsButton}) {
            // The map is opened once for each entry of the table, so a listener added at every
            // opening and not removed would push the count above two.
            EXPECT_EQ(button->OnClick().Count(), 2u) << button->Object().Name() << ": the map's and the click sound's";
        }
        // Closes the map so that the next round opens it anew and has it built for its own level.
        Managers::UIManager::Instance()->HideMap();
    }
}

}  // namespace
}  // namespace tests
