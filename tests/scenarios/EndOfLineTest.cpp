// The end of the avatar's path on real levels: the avatar walking into it loses, nothing else does.
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/flow/levels/EndOfLine.h"
#include "game/flow/levels/LevelManager.h"
#include "tests/support/GameTest.h"

namespace {

/// What the defeat screen says of a walk off the end.
constexpr std::string_view kEndText = "You ran out of cover!";

class EndOfLineFixture : public tests::GameTest {
protected:
    static Vec3 InsideTheEnd() {
        const auto end = engine::FindOfType<Controller::EndOfLine>();
        return end->GetComponent<engine::Collider>()->WorldBounds().Center();
    }

    bool IsOpen(std::string_view screen) { return std::ranges::count(State("screens").AsList(), Value(screen)) > 0; }
    bool Shows(std::string_view text) { return std::ranges::count(State("texts").AsList(), Value(text)) > 0; }
};

class EndOfLineTest : public EndOfLineFixture, public testing::WithParamInterface<const char*> {
protected:
    /// Drops a template from above the end, every body of it loose, as the blast's debris and dead soldiers fall.
    static void DropThroughTheEnd(std::string_view templateName) {
        SceneObject& thrown = engine::Instantiate(engine::Template::Load(std::string(templateName)),
                                                  InsideTheEnd() + Vec3(0, 4, 0), engine::kIdentity);
        for (const auto body : thrown.GetComponentsInChildren<engine::Rigidbody>()) body->SetKinematic(false);
    }

    static void WalkIntoTheEnd() {
        game::PlayerController::Instance()->Object().SetPosition(InsideTheEnd() - Vec3(0, 1, 0));
    }
};
INSTANTIATE_TEST_SUITE_P(Levels, EndOfLineTest, testing::Values("Dunes01", "Harbour14", "Summit30"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(EndOfLineTest, DebrisAndRagdollsFallThroughItButTheAvatarLosesThere) {
    PlayLevel(GetParam());
    ASSERT_TRUE(engine::FindOfType<Controller::EndOfLine>()) << "the path has no end";
    const int waves = State("wavesLeft").AsInt();
    DropThroughTheEnd("Templates/Props/Loose/Crate");
    DropThroughTheEnd("Templates/Characters/Rifleman");
    Do("wait 3");
    EXPECT_TRUE(Managers::LevelManager::Instance()->IsLevelUndecided());
    EXPECT_EQ(State("wavesLeft"), waves);
    EXPECT_FALSE(IsOpen("Defeat"));

    WalkIntoTheEnd();
    Do("until screens=Defeat 5");
    EXPECT_TRUE(Shows(kEndText));
    EXPECT_EQ(State("errors"), 0);
}

TEST_P(EndOfLineTest, AWonLevelStaysWonWhenTheAvatarReachesTheEnd) {
    PlayLevel(GetParam());
    ASSERT_TRUE(engine::FindOfType<Controller::EndOfLine>()) << "the path has no end";
    ASSERT_EQ(Do("autoplay")["result"], "won");
    WalkIntoTheEnd();
    Do("wait 2");
    EXPECT_TRUE(IsOpen("Victory"));
    EXPECT_FALSE(IsOpen("Defeat"));
    EXPECT_EQ(State("errors"), 0);
}

/// A level given one wave more than it has stopping covers: when the last cover's wave falls the avatar walks on.
struct OneWaveTooMany {
    const char* level;
    /// The level's own waves, in their order.
    const char* waves;
    /// Where the wave too many waits: where the level's last wave stood, on ground that holds a soldier.
    const char* beyond;

    friend void PrintTo(const OneWaveTooMany& walk, std::ostream* out) { *out << walk.level; }
};

/// How far from the middle of the end the avatar may stand once it has stopped him: half its depth, his own girth
/// and a frame's walk.
constexpr float kStoppedInTheEnd = 1.2f;

class WalkOffTheEndTest : public EndOfLineFixture, public testing::WithParamInterface<OneWaveTooMany> {
protected:
    void PlayWithAWaveTooMany() {
        const OneWaveTooMany& level = GetParam();
        WriteAsset("Levels/WaveTooMany.json", Format(R"({{
            "template": "Levels/{0}",
            "components": {{"EnemyController": {{"enemyPosList": [{1}, "Beyond"]}} }},
            "children": [{{"name": "Beyond", "position": {2}, "children": [
                {{"template": "Templates/Spawners/Coward"}}]}}]
        }})",
                                                     level.level, level.waves, level.beyond));
        PlayLevel("WaveTooMany");
    }

    /// The reasons of the level failures reported to analytics since last asked.
    std::vector<std::string> FailReasons() {
        std::vector<std::string> reasons;
        const Value calls = Do("calls")["calls"];
        for (const Value& call : calls.AsList()) {
            if (call["to"] == "firebase" && call["call"] == "LogEvent" && call["name"] == "Level_Fail") {
                EXPECT_EQ(call["parameters"]["Level_Name"], "4");
                reasons.push_back(call["parameters"]["Fail_Reason"].AsString());
            }
        }
        return reasons;
    }
};
INSTANTIATE_TEST_SUITE_P(
    Levels, WalkOffTheEndTest,
    testing::Values(OneWaveTooMany{"Dunes01", R"("Wave1", "Wave2")", "[0, 0, 80]"},
                    OneWaveTooMany{"Harbour16", R"("Wave1", "Wave2", "Captive", "Wave3")", "[2, 0, 112]"},
                    OneWaveTooMany{"Summit30", R"("Wave1", "Wave2", "Wave3", "Wave4")", "[0, 0, 156]"}),
    [](const auto& info) { return std::string(info.param.level); });

// The level is lost once, however often the avatar's body leaves the end and enters it again as he stops there; each
// entry after the first is reported to analytics again.
TEST_P(WalkOffTheEndTest, TheAvatarWalkingOnFromTheLastCoverLosesInTheEnd) {
    PlayWithAWaveTooMany();
    FailReasons();
    int completions = 0;
    Managers::LevelManager::LevelCompleted().Add([&completions](const Models::LevelFinishedArgs&) { ++completions; });
    ASSERT_EQ(Do("autoplay")["result"], "lost");
    const Vec3 avatar = game::PlayerController::Instance()->Object().Position();
    EXPECT_LT(glm::distance(Vec2(avatar.x, avatar.z), Vec2(InsideTheEnd().x, InsideTheEnd().z)), kStoppedInTheEnd)
        << "the avatar lost short of the end, or went past it";
    EXPECT_TRUE(Shows(kEndText));
    const std::vector<std::string> reasons = FailReasons();
    EXPECT_THAT(reasons, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(reasons, testing::Each(testing::Eq("End_Of_Line")));
    Do("wait 2");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(State("errors"), 0);
}

}  // namespace
