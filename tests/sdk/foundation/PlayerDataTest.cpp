/*
 * Plays a series of application launches under different version numbers and checks what the
 * player data remembers between them. Each launch overrides the version, relaunches and starts the
 * manager, while the stored data carries over. Other tests cover access before the start, a
 * damaged store and storage in a file.
 */
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "sdk/foundation/startup/PlayerData.h"
#include "sdk/foundation/startup/PlayerDataManager.h"
#include "tests/support/SdkTest.h"

namespace {

using namespace ZandrelGames::GameUtilities;
using platform::Preferences;
using ZandrelGames::InitializationResult;

class PlayerDataTest : public tests::SdkTest {
protected:
    // The start must finish within these calls, since the result is written to a local by
    // reference. An empty return means that no result was reported in time.
    std::optional<InitializationResult> LaunchVersion(std::string_view version) {
        Override("Config/Application", engine::ToJson(ValueMap{{"version", version}}));
        Relaunch();
        std::optional<InitializationResult> reported;
        PlayerDataManager::Instance().Initialize();
        PlayerDataManager::Instance().WhenReady([&](InitializationResult result) { reported = result; });
        return reported;
    }

    // Must match the key the manager saves under, or the damaged-store test would spoil an
    // unrelated entry.
    static std::string StoreKey() { return platform::ApplicationInfo::Current().identifier + "_playerData"; }
};

// Rows build on each other, so their order matters. "7" does not count as a version, and the
// launch after it is still the first session. Parts compare as numbers: "1.03" is reported back as
// "1.3", and 1.10 is newer than 1.4. An added part makes 1.10.0 newer than 1.10, while going from
// 1.4.0 to 1.4 is stored but is no update. "2.0b" leaves 1.4 in place.
TEST_F(PlayerDataTest, TellsFirstSessionsAndUpdatesFromLaunchToLaunch) {
    const struct {
        const char* running;
        bool firstSession;
        const char* updatedFrom;
        const char* stored;
    } launches[] = {
        {"7", false, "", "7"},          {"1.03", true, "", "1.03"},
        {"1.03", false, "", "1.03"},    {"1.4.0", false, "1.3", "1.4.0"},
        {"1.4", false, "", "1.4"},      {"2.0b", false, "", "1.4"},
        {"1.10", false, "1.4", "1.10"}, {"1.10.0", false, "1.10", "1.10.0"},
    };
    for (const auto& [running, firstSession, updatedFrom, stored] : launches) {
        SCOPED_TRACE(running);
        EXPECT_EQ(LaunchVersion(running), InitializationResult::Initialized);
        EXPECT_EQ(PlayerData::FirstSession(), firstSession);
        EXPECT_EQ(PlayerData::IsGameUpdated(), *updatedFrom != '\0');
        EXPECT_EQ(PlayerData::PreviousVersion(), updatedFrom);
        EXPECT_EQ(PlayerData::AppVersion(), stored);
    }
}

TEST_F(PlayerDataTest, GivesNeutralAnswersBeforeItStarts) {
    // Has no effect before the start; the level read next is the default, 1.
    PlayerData::SetLevel(4);
    EXPECT_EQ(PlayerData::Level(), 1u);
    EXPECT_EQ(CountLogged("Kopple is null, returning defaultValue for Level"), 1);
    EXPECT_EQ(PlayerData::TryGetFirstSession(), std::nullopt);
    // The plain getter throws where the Try form returns nothing.
    EXPECT_THROW(PlayerData::FirstSession(), std::logic_error);
}

TEST_F(PlayerDataTest, ADamagedStoreFailsTheStartButStaysUsable) {
    Preferences::SetString(StoreKey(), "damaged");
    EXPECT_EQ(LaunchVersion("1.0"), InitializationResult::FailedToInitialize);
    // After the failed start this answers false instead of throwing, so data is available in that
    // session. The level set next survives into the following launch, which starts normally.
    EXPECT_FALSE(PlayerData::FirstSession());
    PlayerData::SetLevel(4);
    EXPECT_EQ(LaunchVersion("1.0"), InitializationResult::Initialized);
    EXPECT_EQ(PlayerData::Level(), 4u);
}

TEST_F(PlayerDataTest, CanLiveInAFileThatIsWrittenOnEveryChange) {
    Override("Config/GameConfig", R"({"DataType": "PersistentData", "AutoSave": true})");
    LaunchVersion("1.0");
    PlayerData::SetLevel(4);
    // Changes only the data in memory. The file still holds the level saved by SetLevel, so the
    // relaunch brings 4 back.
    PlayerDataManager::Remove("Level");
    EXPECT_FALSE(PlayerDataManager::Has("Level"));
    LaunchVersion("1.0");
    EXPECT_EQ(PlayerData::Level(), 4u) << "removing does not save";
    EXPECT_TRUE(std::filesystem::exists(DataPath() / "playerData.kopple"));
    EXPECT_FALSE(Preferences::HasKey(StoreKey()));
}

}  // namespace
