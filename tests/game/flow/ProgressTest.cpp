/*
 * Checks what the game remembers between launches and what it works out from that: stored
 * switches, coins, loot box progress, the daily countdown and the next level to play. The tests
 * write through PlayerData, GameManager or raw preferences and read the result back through
 * another of them, relaunching where the stored form matters. The level tests share the one
 * LevelManager instance, whose two lists are replaced before they are used, while the last
 * completed level serves as the index into them.
 */
#include "engine/core/Clock.h"
#include "engine/ui/text/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/progress/LootBoxManager.h"
#include "tests/game/flow/FlowTest.h"

namespace tests {
namespace {

using Managers::GameManager;
using Managers::LevelManager;
using Models::PlayerData;
using platform::Preferences;
using testing::ElementsAre;
using ProgressTest = FlowTest;

TEST_F(ProgressTest, SwitchesAreStoredAsOlderSavesHaveThem) {
    // Sound is kept as a mute flag, so switching it off stores 1, whereas RatedUs keeps its own
    // sense. The raw 2 written for vibration and music must read as off too.
    PlayerData::SoundEnabled.Set(false);
    PlayerData::RatedUs.Set(true);
    Preferences::SetInt("VbrtnPreference", 2);
    Preferences::SetInt("MusicMutePreference", 2);
    Relaunch();

    EXPECT_EQ(Preferences::Get("MutePreference"), Value(1));
    EXPECT_EQ(Preferences::Get("RatedUs"), Value(1));
    EXPECT_FALSE(PlayerData::VibrationEnabled());
    EXPECT_FALSE(PlayerData::MusicEnabled());
}

TEST_F(ProgressTest, WritesReachTheirListeners) {
    std::vector<int> heard;
    PlayerData::CoinChanged().Add([&](int from, int to) { heard = {from, to, PlayerData::Coin()}; });
    PlayerData::Coin.Add(250);
    PlayerData::LastPlayedLevel.Set(7);

    // While the listener runs, Coin() still gives the old 1000, so a listener that needs the new
    // balance must take it from its second argument.
    EXPECT_THAT(heard, ElementsAre(1000, 1250, 1000));
    EXPECT_EQ(GameManager::LastCompletedLevel(), 7);
}

TEST_F(ProgressTest, LootBoxFillsBetweenItsLevelAndTheOneBefore) {
    Build(R"({"components": {"LootBoxManager": {"lootBoxes": [
        {"type": "CoinLootBox", "rewardedAt": 5}, {"type": "CoinLootBox", "rewardedAt": 15}]}}})");
    // A box fills from the level of the box before it, or from 0. For the box at 15 the span is
    // 10, so level 6 gives (6 - 5) / 10 = 0.1. The previous value is that of one level earlier,
    // hence (0 - 1) / 5 = -0.2 at level 0. Past the last box there is none, and both values are 0.
    const struct {
        int level;
        float previous, current;
        int box;
    } cases[] = {{0, -0.2f, 0, 5}, {5, 0.8f, 1, 5}, {6, 0, 0.1f, 15}, {15, 0.9f, 1, 15}, {16, 0, 0, 0}};

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        const auto progress = game::LootBoxManager::Instance()->GetLootBoxProgress(expected.level);
        EXPECT_FLOAT_EQ(progress.previous, expected.previous);
        EXPECT_FLOAT_EQ(progress.current, expected.current);
        EXPECT_EQ(progress.box ? progress.box->rewardedAt : 0, expected.box);
        EXPECT_EQ(progress.IsFull(), game::LootBoxManager::Instance()->HasLootBox(expected.level));
    }
}

TEST_F(ProgressTest, DailyCountdownRunsToTheEndOfTheDay) {
    const auto label = Build(R"({"components": {"Text": {}, "CountDownManager": {"countDownText": "."}}})")
                           .GetComponent<engine::Text>();
    // Moves the clock to 22:30:15 of the current day whatever the real time is; at 09:00 the shift
    // is 13:30:15. Midnight is then 01:29:45 away, and the label is expected two seconds short of
    // that.
    engine::Clock::Instance().ShiftWallTime(DateTime::Today() + TimeSpan(22, 30, 15) - DateTime::Now());
    const auto daysAgo = [](int days) { return PlayerData::EncodeDate(DateTime::Now().AddDays(-days)); };
    // Only a last play today or yesterday leaves time on the label; an older date, or text that is
    // no date, shows zeros.
    const std::pair<std::string, std::string> cases[] = {{daysAgo(0), "01:29:43"},
                                                         {daysAgo(1), "01:29:43"},
                                                         {daysAgo(2), "00:00:00"},
                                                         {"", "00:00:00"},
                                                         {"soon", "00:00:00"}};

    for (const auto& [stored, shown] : cases) {
        PlayerData::LastPlayDate.Set(stored);
        RunFrames(1);
        EXPECT_EQ(label->GetText(), shown) << stored;
    }
}

class LevelListTest : public FlowTest {
protected:
    // Both lists belong to the shared instance, so a second call also changes what an earlier
    // returned reference sees. Outside.json lies next to the Levels folder: "../Outside" names a
    // file that exists but must not count as a level.
    LevelManager& Levels(std::vector<std::string> main, std::vector<std::string> loop) {
        for (const std::string name : {"A", "B", "X", "Y"}) WriteAsset("Levels/" + name + ".json", "{}");
        WriteAsset("Outside.json", "{}");
        LevelManager& levels = *LevelManager::Instance();
        levels.levelNameList = std::move(main);
        levels.loopedLevelNameList = std::move(loop);
        return levels;
    }

    static std::string FirstLevels(const LevelManager& levels, int count) {
        std::string names;
        for (int index = 0; index < count; ++index) {
            // The index is set afresh in every round, so a level skipped in one round does not
            // shift the next.
            GameManager::SetLastCompletedLevel(index);
            names += levels.FindLevelToPlay().Name();
        }
        return names;
    }
};

TEST_F(LevelListTest, TheLoopListFollowsTheMainListOrElseThatRepeats) {
    EXPECT_EQ(FirstLevels(Levels({"A", "B"}, {"X", "Y"}), 7), "ABXYXYX");
    EXPECT_EQ(FirstLevels(Levels({"A", "B"}, {}), 7), "ABABABA");
}

TEST_F(LevelListTest, NamesWithoutATemplateMoveOnlyTheIndexInMemory) {
    const LevelManager& levels = Levels({"A", "Gone", "../Outside", "B"}, {});
    // Index 1 is "Gone" and 2 lies outside the folder, so the search ends at 3, "B". The stored
    // level stays 1; only the index in memory moves. When neither list has a usable name the
    // search throws and leaves that index at 3.
    PlayerData::LastPlayedLevel.Set(1);

    EXPECT_EQ(levels.FindLevelToPlay().Name(), "B");
    EXPECT_EQ(GameManager::LastCompletedLevel(), 3);
    EXPECT_EQ(PlayerData::LastPlayedLevel(), 1);
    EXPECT_THROW(Levels({"Gone"}, {"Lost"}).FindLevelToPlay(), std::runtime_error);
    EXPECT_EQ(GameManager::LastCompletedLevel(), 3);
}

TEST_F(LevelListTest, RemoteListsKeepEnabledLevelsInStableOrder) {
    LevelManager& levels = Levels({"A"}, {"A"});
    levels.UseRemoteLists(R"({"LevelList": [
        {"Name": "Y", "Enabled": true, "Order": 3}, {"Name": "A", "Enabled": false, "Order": 1},
        {"Name": "X", "Enabled": true, "Order": 2}, {"Name": "B", "Enabled": true, "Order": 2}]})",
                          R"({"LoopLevelList": [{"Name": "B", "Enabled": true}]})");

    // "A" is disabled, and "X" and "B" share order 2, so they keep their listed order ahead of "Y"
    // with 3. From the fourth level on, the loop list repeats "B".
    EXPECT_EQ(FirstLevels(levels, 5), "XBYBB");
}

TEST_F(LevelListTest, AnUnusableRemoteListLeavesThePackagedOne) {
    for (const char* json : {"", "{", "[]", R"({"LevelList": []})", R"({"LevelList": [7]})",
                             R"({"LevelList": [{"Name": "B", "Enabled": "yes"}]})", R"({"LevelList": [{"Name": "B"}]})",
                             R"({"LevelList": [{"Name": "Gone", "Enabled": true}]})",
                             R"({"LevelList": [{"Name": "../Outside", "Enabled": true}]})"}) {
        LevelManager& levels = Levels({"A"}, {"X"});
        levels.UseRemoteLists(json, json);
        EXPECT_EQ(FirstLevels(levels, 2), "AX") << json;
    }
}

}  // namespace
}  // namespace tests
