#include "game/flow/levels/LevelManager.h"
#include "tests/support/GameTest.h"

namespace {

/// The campaign once, then as many levels of the loop that follows it, so that the loop also comes round again.
constexpr int kLevelsToPlay = 60;
/// The longest a level may hold the bot, which plays faster than a person.
constexpr float kMostSecondsALevel = 90;

/// What an animator logs when the code names a state, a trigger or a parameter that it lacks.
bool IsAnimatorMiss(std::string_view text) {
    return std::ranges::any_of(std::array{" has no state \"", " has no trigger \"", " has no parameter \""},
                               [text](std::string_view miss) { return text.find(miss) != text.npos; });
}

class CampaignTest : public tests::GameTest {
protected:
    static const Managers::LevelManager& Levels() { return *engine::FindOfType<Managers::LevelManager>(); }

    /// The level that the game opens as the one counted from 1.
    static const std::string& ExpectedLevel(int level) {
        const auto& campaign = Levels().levelNameList;
        const auto& loop = Levels().loopedLevelNameList;
        const size_t index = static_cast<size_t>(level - 1);
        return index < campaign.size() ? campaign[index] : loop[(index - campaign.size()) % loop.size()];
    }
};

TEST_F(CampaignTest, TheBotWinsTheCampaignAndTheLoopInOneRunWithRoundsToSpare) {
    Launch();
    std::vector<std::string> animatorMisses;
    const engine::Subscription watch = engine::Log::Written().Add([&](engine::LogSeverity, std::string_view text) {
        if (IsAnimatorMiss(text)) animatorMisses.emplace_back(text);
    });
    Do("advance");
    ASSERT_LT(Levels().levelNameList.size() + Levels().loopedLevelNameList.size(), kLevelsToPlay);
    for (int level = 1; level <= kLevelsToPlay; ++level) {
        if (level > 1) Do("advance");
        const std::string name = State("levelName").AsString();
        SCOPED_TRACE(Format("level {0}, {1}", level, name));
        ASSERT_EQ(State("level"), level);
        EXPECT_EQ(name, ExpectedLevel(level));

        const float start = State("time").AsFloat();
        ASSERT_EQ(Do("autoplay")["result"], "won");
        EXPECT_LE(State("time").AsFloat() - start, kMostSecondsALevel);
        EXPECT_GT(Rounds("Rocket"), 0) << "the launcher ran dry";
        ASSERT_EQ(State("errors"), 0);
    }
    EXPECT_THAT(animatorMisses, testing::IsEmpty());
}

/// How the bot fared in one level of the campaign.
struct Play {
    int number = 0;
    int shots = 0;
    bool firedTheRifle = false;
    int rocketsLeft = 0;
};

/// The levels of the campaign from `first` to `last`, counted from 1.
std::span<const Play> Stage(const std::vector<Play>& plays, int first, int last) {
    return std::span(plays).subspan(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
}

double MeanShots(std::span<const Play> plays) {
    double shots = 0;
    for (const Play& play : plays) shots += play.shots;
    return shots / static_cast<double>(plays.size());
}

long LevelsWithTheRifle(std::span<const Play> plays) {
    return std::ranges::count(plays, true, &Play::firedTheRifle);
}

TEST_F(CampaignTest, TheCampaignStartsGentlyAndAsksMoreOfThePlayerAsItGoes) {
    Launch();
    Do("advance");
    std::vector<Play> plays;
    // The stages below are those of the thirty levels the campaign was designed with; levels added after them play
    // in the campaign test above.
    constexpr int kDesignedLevels = 30;
    ASSERT_GE(std::ssize(Levels().levelNameList), kDesignedLevels);
    for (int level = 1; level <= kDesignedLevels; ++level) {
        if (level > 1) Do("advance");
        SCOPED_TRACE(Format("level {0}, {1}", level, State("levelName").AsString()));
        const int rifleRounds = Rounds("Sniper");
        const Value outcome = Do("autoplay");
        ASSERT_EQ(outcome["result"], "won");
        plays.push_back({level, outcome["shots"].AsInt(), Rounds("Sniper") < rifleRounds, Rounds("Rocket")});
    }

    // Past the tutorial the first levels fall to the launcher with half its rockets to spare.
    for (const Play& play : Stage(plays, 2, 5)) EXPECT_GE(play.rocketsLeft, 4) << "level " << play.number;
    // Then each stage takes more shots than the one before: the rest of the dunes, the harbour, the summit.
    const std::array stages{Stage(plays, 2, 5), Stage(plays, 6, 10), Stage(plays, 11, 20), Stage(plays, 21, 30)};
    EXPECT_GE(MeanShots(stages[1]), MeanShots(stages[0]) + 1);
    for (size_t stage = 2; stage < stages.size(); ++stage) {
        EXPECT_GT(MeanShots(stages[stage]), MeanShots(stages[stage - 1])) << "stage " << stage;
    }
    // Hostages among the soldiers hold the rockets back: more and more positions need the rifle.
    EXPECT_GE(LevelsWithTheRifle(stages[1]), 2);
    EXPECT_GE(LevelsWithTheRifle(stages[2]), 6);
    EXPECT_GE(LevelsWithTheRifle(stages[3]), 8);
}

}  // namespace
