#pragma once

#include "engine/ui/Ui.h"
#include "game/flow/GameManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/ui/defeat/DefeatViewModel.h"
#include "game/ui/victory/VictoryViewModel.h"
#include "tests/support/ScenarioTest.h"

namespace tests {

/// The game, played up to the screens between its levels.
class ScreensTest : public ScenarioTest {
protected:
    /// Launches with that level to play, counted from 1, and waits for the start menu. A player who has never opened
    /// the daily gift finds it offering itself on the map.
    void LaunchAt(int level, bool dailyGiftOpened = true) {
        m_options.preferences.Set("RatedUs", 1);
        LaunchUnratedAt(level, dailyGiftOpened);
    }

    /// The same for a player who has not rated the game, who is asked to on the levels that ask.
    void LaunchUnratedAt(int level, bool dailyGiftOpened = true) {
        m_options.preferences.Set("LastPlayedLevel", level - 1);
        m_options.preferences.Set("DidArcherTutorial", 1);
        m_options.preferences.Set("IsDailyRewardShowed", dailyGiftOpened ? 1 : 0);
        Launch();
        Do("until screens=StartMenu");
        Do("wait 2");
    }

    /// The player has not bought the ad-free item, which the game otherwise gives from the first start.
    void WithoutAdFreeItem() { Set(R"(HollinConfig.StartingItems={"zv-noads-dataitem": 0})"); }

    void Play(int level) {
        LaunchAt(level);
        Do("advance");
    }

    /// Loses the level, takes the defeat's continue for a whole video, and waits for the gun in the retried level.
    void LoseAndContinueForAVideo() {
        Lose();
        Do("wait 8");
        WatchVideo("Defeat/continueAdButton");
        Do("until gunControl=true 20");
    }

    /// The defeat screen still stands, and is gone two seconds later: its countdown ends in between.
    void ExpectTheDefeatToRetryWithinTwoSeconds() {
        EXPECT_TRUE(IsOpen("Defeat")) << "retried too soon";
        Do("wait 2");
        EXPECT_FALSE(IsOpen("Defeat")) << "not retried by itself";
    }

    /// Counts in `m_levelLoads` the levels loaded from now on, a retry's among them.
    void CountLevelLoads() {
        Managers::LevelManager::LevelLoaded().Add([this] { ++m_levelLoads; });
    }

    /// Waits for the button to come within reach of a press, for a while.
    void AwaitButton(const std::string& button) {
        for (int frame = 0; frame < 480 && std::ranges::count(Listed("buttons"), button) == 0; ++frame) Do("wait 0.02");
    }

    /// Waits for the button, taps it, and lets a popup come or go.
    void Tap(const std::string& button) {
        AwaitButton(button);
        Do("wait 0.25");
        Do("tap " + button);
        Do("wait 0.3");
    }

    /// Flicks a finger from one point to another, pixels from the top left, as a player pages a carousel.
    void Swipe(Vec2 from, Vec2 to) {
        Do(Format("down {0} {1}", from.x, from.y));
        constexpr int kMoves = 6;
        for (int move = 1; move <= kMoves; ++move) {
            const Vec2 at = glm::mix(from, to, static_cast<float>(move) / kMoves);
            Do(Format("move {0} {1}", at.x, at.y));
        }
        Do("wait 0.3");
        Do("up");
        Do("wait 1");
    }

    /// Plays the video that a button asks for, to its end or closing it at once.
    void WatchVideo(const std::string& button, bool toTheEnd = true) {
        Tap(button);
        Do("until screens=Ad 5");
        if (toTheEnd) {
            Do("wait 4");
        } else {
            Do("tap Ad/closeButton");
            Do("wait 1");
        }
        ASSERT_FALSE(IsOpen("Ad"));
    }

    /// Clicks faster than any shield can come up.
    static void ClickTwice(engine::Button& button) {
        button.OnPointerClick({});
        button.OnPointerClick({});
    }

    void Lose() {
        Managers::GameManager::Instance()->FailLevel(Managers::FailReason::Hostage_Kill, "Lost");
        Do("until screens=Defeat");
    }

    void LeaveForMap() {
        Tap("TopBar/settingsButton");
        Tap("Settings/mainMenuButton");
    }

    bool IsOpen(const std::string& screen) { return std::ranges::count(Listed("screens"), screen) > 0; }
    engine::Value Pref(const std::string& key) { return Do("pref " + key)["value"]; }
    int Rockets() { return State("ammo")["Rocket"].AsInt(); }

    static ViewModels::VictoryViewModel& Victory() { return *UIModule::Get<ViewModels::VictoryViewModel>(); }
    static ViewModels::DefeatViewModel& Defeat() { return *UIModule::Get<ViewModels::DefeatViewModel>(); }

    int m_levelLoads = 0;
};

}  // namespace tests
