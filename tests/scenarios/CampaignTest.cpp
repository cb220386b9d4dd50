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

}  // namespace
