#include "game/flow/levels/LevelManager.h"
#include "tests/support/GameTest.h"

namespace {

class CampaignTest : public tests::GameTest {
protected:
    /// Every level of the campaign once, then every level of the loop that follows it once.
    static size_t LevelsToPlay() {
        const Managers::LevelManager& levels = *engine::FindOfType<Managers::LevelManager>();
        return levels.levelNameList.size() + levels.loopedLevelNameList.size();
    }
};

TEST_F(CampaignTest, TheBotWinsTheCampaignAndTheLoopInOneRunWithRoundsToSpare) {
    Launch();
    Do("advance");
    const size_t levels = LevelsToPlay();
    for (size_t level = 1; level <= levels; ++level) {
        if (level > 1) Do("advance");
        const std::string name = State("levelName").AsString();
        SCOPED_TRACE(Format("level {0}, {1}", level, name));
        ASSERT_EQ(State("level"), static_cast<int>(level));
        ASSERT_EQ(Do("autoplay")["result"], "won");
        EXPECT_GT(Rounds("Rocket"), 0) << "the launcher ran dry";
        ASSERT_EQ(State("errors"), 0);
    }
}

}  // namespace
