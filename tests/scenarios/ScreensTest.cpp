#include "tests/scenarios/ScreensTest.h"

#include "game/flow/UIManager.h"
#include "game/flow/levels/LevelBehaviour.h"
#include "game/flow/levels/LevelManager.h"
#include "game/ui/map/MapView.h"
#include "game/ui/topbar/TopBarViewModel.h"

namespace tests {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

const Views::MapView& Map() {
    return *Managers::UIManager::Instance()->_mapView;
}

/// The page's pins from the lowest: "+" for a passed one, "@" for the highlighted one and "." for the others.
std::string PinMarks() {
    std::string marks;
    for (const auto& [index, trail] : Map().trailPoints) {
        marks += trail.highlight->IsActive() ? '@' : trail.pinView->State() ? '+' : '.';
    }
    return marks;
}

TEST_F(ScreensTest, TheStartMenuHoldsTheWalkAndGivesWayToTheMap) {
    LaunchAt(2);
    Do("wait 10");
    EXPECT_EQ(State("gunControl"), false);

    Tap("TopBar/settingsButton");
    EXPECT_THAT(Listed("buttons"), Not(Contains("Settings/restartButton")));
    Tap("Settings/mainMenuButton");
    EXPECT_TRUE(IsOpen("Map"));
    EXPECT_FALSE(IsOpen("StartMenu"));

    Tap("Map/continueButton");
    Tap("StartMenu/tapToPlayButton");
    Do("until gunControl=true 20");
    EXPECT_FALSE(IsOpen("StartMenu"));
}

TEST_F(ScreensTest, TheSettingsPauseTheFightAndStoreTheirSwitches) {
    Play(2);
    Tap("TopBar/settingsButton");
    EXPECT_EQ(State("timeScale"), 0.0f);
    const engine::Value targets = State("targets");

    for (const char* toggle : {"audioToggle", "musicToggle", "vibrationToggle"}) Tap(std::string("Settings/") + toggle);
    Do("wait 20");
    EXPECT_EQ(State("targets"), targets);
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
    EXPECT_EQ(Pref("MutePreference"), 0);
    Tap("MapSettings/closeButton");
    EXPECT_FALSE(IsOpen("MapSettings"));
}

TEST_F(ScreensTest, TheSettingsRestartALevelOrLeaveItForTheMap) {
    Play(2);
    const engine::Value waves = State("wavesLeft");
    for (const std::string way : {"restartButton", "mainMenuButton"}) {
        SCOPED_TRACE(way);
        Do("aim enemy");
        Do("up");
        Do("until gunControl=false 5");
        Tap("TopBar/settingsButton");
        Tap("Settings/" + way);
        Do("wait 2");
        Do("advance");
        EXPECT_EQ(State("level"), 2);
        EXPECT_EQ(State("wavesLeft"), waves);
        EXPECT_EQ(Rockets(), 8);
    }
    EXPECT_EQ(Do("autoplay")["result"], "won");
}

TEST_F(ScreensTest, AVictoryPaysOnceAndLeadsToTheMap) {
    Play(2);
    Do("autoplay");
    const int coins = State("coins").AsInt() + Victory().Model().EarnedMoney.Value();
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
    EXPECT_EQ(PinMarks(), "++@.......");
    Quit();
}

TEST_F(ScreensTest, WithoutAVideoADefeatWaitsForOneRetry) {
    Set("StandIns.adsFill=false");
    Play(2);
    int loads = 0;
    Managers::LevelManager::LevelLoaded().Add([&loads] { ++loads; });

    for (int attempt = 1; attempt <= 2; ++attempt) {
        Lose();
        Do("wait 1.5");
        EXPECT_THAT(Listed("buttons"), Not(Contains("Defeat/retryButton")));
        Tap("Defeat/skipButton");
        Do("wait 15");
        EXPECT_EQ(Defeat().View().heartIndicator->FillAmount(), 1);
        EXPECT_THAT(Listed("buttons"), Contains("Defeat/retryButton"));
        EXPECT_THAT(Listed("buttons"), Not(Contains("Defeat/continueAdButton")));

        ClickTwice(*Defeat().View().retryButton);
        Do("until gunControl=true 20");
        EXPECT_EQ(loads, attempt);
        EXPECT_EQ(State("level"), 2);
        EXPECT_EQ(State("timeScale"), 1.0f);
    }
    Quit();
}

TEST_F(ScreensTest, TheSettingsRestFromTheEndOfALevelUntilItsPopupOpens) {
    struct Ending {
        bool won;
        std::string popup;
    };
    for (const Ending& ending : {Ending{false, "Defeat"}, Ending{true, "Victory"}}) {
        SCOPED_TRACE(ending.popup);
        Play(2);
        Managers::LevelManager::Instance()->CurrentLevel->LevelCompleteState(ending.won);
        Do("wait 0.5");
        EXPECT_THAT(Listed("buttons"), Not(Contains("TopBar/settingsButton")));
        Do("until screens=" + ending.popup);
        EXPECT_TRUE(ViewModels::TopBar().View().settingsButton->IsInteractable());
    }
}

TEST_F(ScreensTest, TheMapShowsThePageAndTheRegionOfTheNextLevel) {
    struct Page {
        int level;
        std::string marks, firstPin, region;
    };
    const Page pages[] = {
        {1, "@.........", "1", "Dunes"},    {10, "+++++++++@", "1", "Dunes"},  {11, "@.........", "11", "Harbour"},
        {24, "+++@......", "21", "Summit"}, {32, "+@........", "31", "Dunes"},
    };
    LaunchAt(1);
    for (const Page& page : pages) {
        SCOPED_TRACE(page.level);
        Managers::GameManager::SetLastCompletedLevel(page.level - 1);
        Managers::UIManager::Instance()->ShowMap({});
        Do("wait 2.5");
        EXPECT_EQ(PinMarks(), page.marks);
        EXPECT_EQ(Map().trailPoints.at(0).pinView->PinText(), page.firstPin);
        EXPECT_EQ(Map().loopBackPinTrail.pinView->Object().IsActive(), page.level > 10);
        EXPECT_THAT(Listed("texts"), Contains(std::to_string(page.level))) << "it is scrolled into view";
        for (const auto& region : Map().regions) EXPECT_EQ(region->IsActive(), region->Name() == page.region);
        Managers::UIManager::Instance()->HideMap();
    }
}

}  // namespace
}  // namespace tests
