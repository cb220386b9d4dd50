#include "engine/core/Files.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using CoreFilesTest = tests::EngineTest;

// The disk is waited for on a thread of its own: a reader never sees less than the last replacement, and a run that
// ends with files still to be made durable ends.
TEST_F(CoreFilesTest, AReplacedFileIsWholeAtOnceHoweverOftenItIsReplaced) {
    const std::filesystem::path file = m_folder.Path() / "saves" / "slot.json";
    for (int round = 0; round < 200; ++round) {
        const std::string bytes = Format("{\"round\": {0}}", round);
        ASSERT_TRUE(ReplaceFile(file, bytes));
        ASSERT_EQ(ReadFile(file), bytes);
    }
    Relaunch();
    EXPECT_EQ(ReadFile(file), "{\"round\": 199}");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(file) += ".tmp"));
}

TEST_F(CoreFilesTest, AFailedReplacementIsLoggedAndLeavesTheOldFile) {
    const std::filesystem::path blocker = m_folder.Path() / "taken";
    ASSERT_TRUE(ReplaceFile(blocker, "old"));
    EXPECT_FALSE(ReplaceFile(blocker / "inside.json", "new"));
    EXPECT_EQ(ReadFile(blocker), "old");
    EXPECT_EQ(CountLogged("Could not write"), 1);
}

}  // namespace
}  // namespace engine
