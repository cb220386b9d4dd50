#include "engine/ui/widgets/Slider.h"
#include "tests/scenarios/ScreensTest.h"

namespace tests {
namespace {

// What a win pays: the level itself, each kind of target wholly destroyed, a blast that reached an explosive, and
// each round left in the gun in hand, up to three of them. A tenth of it goes to the league.
constexpr int kLevelMoney = 1000;
constexpr int kMoneyPerTargetKind = 100;
constexpr int kBlastMoney = 200;
constexpr int kMoneyPerRound = 100;
constexpr int kMostPaidRounds = 3;
constexpr int kCoinsPerLeaguePoint = 10;

/// A level won as a player wins it, and what its victory pays.
class WinningsTest : public ScreensTest {
protected:
    /// Raises the launcher from the cover, turns it up to the sky and lets the rocket go into nothing.
    void MissIntoTheSky() {
        for (const char* step : {"down 270 800", "wait 0.5", "move 270 600", "move 270 400", "move 270 200", "wait 0.3",
                                 "up", "wait 1", "until camera=PlayerCover 10", "wait 2"})
            Do(step);
    }

    /// The multiplier of the bar's zone under its stopped cursor: 2, 2.5, 3, 2.5 and 2 from the left.
    static float FactorUnderCursor(const Views::GamblingController& bar) {
        const float at = bar.mainCursor->GetValue();
        const std::pair<int, float> zones[] = {{bar.x2_LbetweenValue, 2.f},
                                               {bar.x25_LbetweenValue, 2.5f},
                                               {bar.x3_betweenValue, 3.f},
                                               {bar.x25_RbetweenValue, 2.5f}};
        for (const auto& [end, factor] : zones) {
            if (at < static_cast<float>(end)) return factor;
        }
        return 2;
    }

    /// Takes the multiplier for a whole video and returns the factor that it offered.
    float Multiply() {
        const Views::VictoryView& view = Victory().View();
        const bool bar = view.ShowsMultiplierBar();
        WatchVideo("Victory/multiplyRewardAdButton");
        return bar ? FactorUnderCursor(*view.gambling) : 2;
    }
};

TEST_F(WinningsTest, TheVictoryShowsAndPaysTheLevelItsTargetsItsBlastAndUpToThreeSpareRounds) {
    struct Win {
        int level;
        /// Rockets sent into the sky before the level is played out.
        int misses;
        const char* gunInHand;
        int roundsLeft;
        bool blastReachedAnExplosive;
        bool multiplied;
    };
    // The bot wins level 3 with two rockets, one of which also reaches an explosive, and two rifle rounds for the
    // soldiers who stand alone. Each rocket missed before leaves one fewer; once they are all gone the rifle finishes
    // the level, with no blast. That win leaves an odd number of levels won, so its multiplier is the fixed x2; level
    // 4's is the bar.
    const Win wins[] = {
        {3, 0, "Rocket", 6, true, false}, {3, 3, "Rocket", 3, true, false},  {3, 4, "Rocket", 2, true, false},
        {3, 6, "Rocket", 0, true, false}, {3, 7, "Sniper", 4, false, false}, {3, 8, "Sniper", 1, false, false},
        {3, 3, "Rocket", 3, true, true},  {4, 0, "Rocket", 5, true, true},
    };
    for (const Win& win : wins) {
        SCOPED_TRACE(Format("level {0}, {1} rockets missed, {2} with {3} left", win.level, win.misses, win.gunInHand,
                            win.roundsLeft));
        // Each on a fresh install, whose first win nothing before it has changed.
        m_options.dataFolder = m_folder.Path() / Format("data{0}", &win - wins);
        Play(win.level);
        for (int miss = 0; miss < win.misses; ++miss) MissIntoTheSky();
        ASSERT_EQ(Do("autoplay")["result"], "won");
        ASSERT_EQ(State("weapon"), win.gunInHand);
        ASSERT_EQ(State("ammo")[win.gunInHand].AsInt(), win.roundsLeft) << "the level was played otherwise";

        const int roundsMoney = std::min(win.roundsLeft, kMostPaidRounds) * kMoneyPerRound;
        const int blastMoney = win.blastReachedAnExplosive ? kBlastMoney : 0;
        const int earned = kLevelMoney + kMoneyPerTargetKind + blastMoney + roundsMoney;
        const int coins = State("coins").AsInt();
        Do("wait 2");
        const Views::VictoryView& view = Victory().View();
        EXPECT_EQ(view.earnedMoneyIndicator->GetText(), Format("+ {0:n0}", earned));
        EXPECT_EQ(view.oneShotTwoKillIndicator->GetText(), Format("+ {0:n0}", roundsMoney));
        EXPECT_EQ(view.exMoneyIndicator->GetText(), Format("+ {0:n0}", blastMoney));
        EXPECT_EQ(view.headMoneyIndicator->GetText(), Format("+ {0:n0}", kMoneyPerTargetKind));
        EXPECT_EQ(view.completeIndicator->GetText(), Format("+{0:n0}", kLevelMoney));
        EXPECT_EQ(Pref("AllTimeXp"), earned / kCoinsPerLeaguePoint) << "the points come before any multiplier";

        const float factor = win.multiplied ? Multiply() : 1;
        if (!win.multiplied) Tap("Victory/continueButton");
        Do("until screens=Map 10");
        Do("wait 3");
        EXPECT_EQ(State("coins").AsInt() - coins, static_cast<int>(static_cast<float>(earned) * factor));
        EXPECT_EQ(State("errors").AsInt(), 0);
        Quit();
    }
}

}  // namespace
}  // namespace tests
