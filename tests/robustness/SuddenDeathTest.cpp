#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "tests/robustness/DriverProcess.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <random>
#include <thread>

namespace tests {
namespace {

namespace fs = std::filesystem;
using engine::Value;
using Saves = std::map<std::string, Value>;

/// As many as BACKBLAST_KILLS says; the long run asks for 200.
int Kills() {
    constexpr int kShortRun = 16;
    const char* count = std::getenv("BACKBLAST_KILLS");
    return count ? std::max(1, std::atoi(count)) : kShortRun;
}

/// What the preferences file holds. It must be there and whole: the last good copy beside it may be older.
Saves ReadSaves(const fs::path& folder) {
    const std::string text = engine::ReadFile(folder / "preferences.json").value_or("");
    const std::optional<Value> document = engine::TryParseJson(text);
    if (!document || !document->IsMap()) throw std::runtime_error("the preferences file is missing or not whole");
    Saves saves;
    for (const auto& [key, value] : document->AsMap()) saves[key] = value;
    return saves;
}

Value Lookup(const Saves& saves, const std::string& key) {
    const auto found = saves.find(key);
    return found == saves.end() ? Value() : found->second;
}

/// What the running game holds for those keys.
Saves Held(DriverProcess& game, const Saves& keys) {
    Saves held;
    for (const auto& entry : keys) held[entry.first] = game.Do("pref " + entry.first)["value"];
    return held;
}

/// What stayed the same from the one to the other.
Saves Unchanged(const Saves& before, const Saves& after) {
    Saves same;
    for (const auto& [key, value] : before) {
        if (Lookup(after, key) == value) same[key] = value;
    }
    return same;
}

/// The player's life with the game killed again and again: by the system, by a swipe, by a flat battery. The data
/// folder lasts through it all, and each launch comes later on the wall clock with a seed of its own.
class SuddenDeathTest : public testing::Test {
protected:
    fs::path Data() const { return m_folder.Path() / "data"; }

    std::unique_ptr<DriverProcess> Launch(int round) const {
        const engine::DateTime now = engine::DateTime(2026, 1, 15, 12).AddMinutes(10.0 * round);
        std::vector<std::string> options{"--seed", std::to_string(round + 1), "--now",
                                         now.ToString("yyyy-MM-ddTHH:mm:ss")};
        if (round == 0) options.insert(options.end(), {"--pref", "LastPlayedLevel=6", "--pref", "DidArcherTutorial=1"});
        return std::make_unique<DriverProcess>(Data(), options);
    }

    /// For a random while, or a whole level.
    void Play(DriverProcess& game) {
        if (Draw(0, 4) == 0) {
            game.Do("autoplay");
        } else {
            game.Do(engine::Format("monkey {0}", Draw(1, 20)));
        }
    }

    /// In the middle of a command, at a random moment of its wall time.
    void KillDuring(DriverProcess& game, std::string_view command) {
        constexpr int kLongestWaitMs = 300;
        game.Send(command);
        std::this_thread::sleep_for(std::chrono::milliseconds(Draw(0, kLongestWaitMs)));
        game.Kill();
    }

    int Draw(int least, int most) { return std::uniform_int_distribution(least, most)(m_random); }

    TemporaryFolder m_folder;
    std::mt19937 m_random{14};
};

TEST_F(SuddenDeathTest, EachRelaunchPlaysOnHavingLostNoMoreThanTheLastSecond) {
    // What had not changed for a second before the kill must all be on the disk after it, and after a pause, all.
    Saves settled;
    int leastLevel = 0;
    for (int round = 0; round < Kills(); ++round) {
        SCOPED_TRACE(engine::Format("round {0}", round));
        if (round > 0) {
            const Saves saved = ReadSaves(Data());
            for (const auto& [key, value] : settled) EXPECT_EQ(Lookup(saved, key), value) << key << " was lost";
            EXPECT_GE(Lookup(saved, "LastPlayedLevel").AsInt(), leastLevel) << "a level won was lost";
        }
        if (round % 4 == 3) {
            KillDuring(*Launch(round), "until scene=MainGame 60");
            EXPECT_GE(Lookup(ReadSaves(Data()), "LastPlayedLevel").AsInt(), leastLevel) << "lost while loading";
        }
        const std::unique_ptr<DriverProcess> game = Launch(round);
        game->Do("until scene=MainGame 60");
        EXPECT_EQ(game->Do("state")["errors"], Value(0));
        EXPECT_FALSE(fs::exists(Data() / "preferences.json.damaged"));
        game->Do("advance");
        Play(*game);

        const Saves before = Held(*game, ReadSaves(Data()));
        ASSERT_TRUE(before.contains("LastPlayedLevel"));
        leastLevel = before.at("LastPlayedLevel").AsInt();
        game->Do("wait 1");
        settled = Unchanged(before, Held(*game, before));
        if (round % 4 == 2) {
            // The system kills what is in the background without a word: all of it must be on the disk by then.
            game->Do("background");
            settled = Held(*game, before);
            game->Kill();
        } else if (round % 2 == 0) {
            game->Kill();
        } else {
            // A level won now may raise the level; nothing else can be told from outside.
            KillDuring(*game, "monkey 30");
            settled = {};
        }
    }
}

}  // namespace
}  // namespace tests
