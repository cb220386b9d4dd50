// The end of the avatar's path on real levels: the avatar reaching it loses, nothing else does.
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/flow/levels/EndOfLine.h"
#include "game/flow/levels/LevelManager.h"
#include "tests/support/GameTest.h"

namespace {

/// What the defeat screen says of a walk off the end.
constexpr std::string_view kEndText = "You ran out of cover!";

class EndOfLineTest : public tests::GameTest, public testing::WithParamInterface<const char*> {
protected:
    static Vec3 InsideTheEnd() {
        const auto end = engine::FindOfType<Controller::EndOfLine>();
        return end->GetComponent<engine::Collider>()->WorldBounds().Center();
    }

    /// Drops a template from above the end, every body of it loose, as the blast's debris and dead soldiers fall.
    static void DropThroughTheEnd(std::string_view templateName) {
        SceneObject& thrown = engine::Instantiate(engine::Template::Load(std::string(templateName)),
                                                  InsideTheEnd() + Vec3(0, 4, 0), engine::kIdentity);
        for (const auto body : thrown.GetComponentsInChildren<engine::Rigidbody>()) body->SetKinematic(false);
    }

    static void WalkIntoTheEnd() {
        game::PlayerController::Instance()->Object().SetPosition(InsideTheEnd() - Vec3(0, 1, 0));
    }

    bool IsOpen(std::string_view screen) { return std::ranges::count(State("screens").AsList(), Value(screen)) > 0; }
    bool Shows(std::string_view text) { return std::ranges::count(State("texts").AsList(), Value(text)) > 0; }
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

}  // namespace
