/*
 * Plays one fixed list of commands in separate game processes and compares the replies. Two runs
 * with the same seed must agree reply by reply, and a run with another seed must differ somewhere.
 * Each run starts from its own empty folder with the same two preferences, so that no save from
 * one can alter the next.
 */
#include "tests/robustness/DriverProcess.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryFolder.h"

namespace tests {
namespace {

/// Play of every kind: the bot, the monkey, the vendors' calls and the saves.
constexpr std::array kCommands{"until scene=MainGame 60",
                               "advance",
                               "state",
                               "monkey 40",
                               "state",
                               "calls",
                               "autoplay",
                               "state",
                               "advance",
                               "monkey 40",
                               "state",
                               "calls",
                               "pref LastPlayedLevel"};

std::vector<std::string> RepliesOnAFreshInstall(int seed) {
    // Declared before the game so that it is destroyed after it: the process must be done with the
    // folder before the folder goes.
    const TemporaryFolder folder;
    DriverProcess game(folder.Path() / "data", {"--seed", std::to_string(seed), "--pref", "LastPlayedLevel=11",
                                                "--pref", "DidArcherTutorial=1"});
    std::vector<std::string> replies;
    for (const char* command : kCommands) replies.push_back(game.Reply(command));
    EXPECT_EQ(game.Quit(), 0);
    return replies;
}

TEST(DeterminismTest, TheSameSeedAndCommandsGiveTheSameReplies) {
    const std::vector<std::string> first = RepliesOnAFreshInstall(5);
    const std::vector<std::string> second = RepliesOnAFreshInstall(5);
    for (std::size_t index = 0; index < kCommands.size(); ++index)
        EXPECT_EQ(second.at(index), first.at(index)) << kCommands.at(index);
    // The lists are compared whole, so one differing reply among them is enough.
    EXPECT_NE(RepliesOnAFreshInstall(6), first) << "another seed plays otherwise, or the comparison shows nothing";
}

}  // namespace
}  // namespace tests
