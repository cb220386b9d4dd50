/*
 * Runs the game through text commands, then reads the outcome from the components themselves. Some
 * tests also set fields or the time scale directly, to reach a state without playing up to it. The
 * crate scene serves the action camera, a level the shot camera, and a third scene the predicted
 * flight.
 */
#include "game/combat/actioncam/AsActionCamera.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/enemies/cameras/CameraFollow.h"
#include "tests/scenarios/FieldTest.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using game::AsActionCamera;

class ActionCameraTest : public FieldTest {
protected:
    void SetUp() override {
        m_options.scene = "ActionCamera";
        Play(At("Hazards/Crate"));
        // Looked up after Play, once the scene chosen above is up.
        m_camera = engine::FindOfType<AsActionCamera>();
    }

    Ref<AsActionCamera> m_camera;
};

TEST_F(ActionCameraTest, HearsOfARocketsTargetAndHoldsItsRestPose) {
    const Vec3 rest = m_camera->Object().Position();
    Do("weapon Rocket");
    Do("aim Crate");
    Do("up");
    // Short enough that the rocket is still in flight and CurrentBullet has something to refer to.
    Do("wait 0.2");
    EXPECT_TRUE(m_camera->CurrentBullet);
    EXPECT_TRUE(m_camera->TargetShouldHit);
    EXPECT_FALSE(m_camera->InAction);
    EXPECT_EQ(m_camera->Object().Position(), rest);
}

TEST_F(ActionCameraTest, FallsBackToTheFirstPresetFromAnIndexOutOfRange) {
    m_camera->RandomIndex = false;
    m_camera->PresetIndex = 3;
    EXPECT_TRUE(m_camera->GetPresets());
    // Index 3 is past the end of the presets; eight calls in a row would show up a pick that
    // varied.
    for (int shot = 0; shot < 8; ++shot) EXPECT_EQ(m_camera->GetPresets(), m_camera->ActionPresets.front());
}

TEST_F(ActionCameraTest, CancelsASlowMotionUnlessAnotherSystemOwnsTheTime) {
    Time::SetScale(0.05f);
    Do("wait 0.3");
    EXPECT_EQ(Time::Scale(), 0.05f);

    // The slow scale stood until now because this flag was set. Once it is cleared, the camera
    // brings the scale back to 1 and the fixed step to 0.02.
    m_camera->HaveAnotherTimeSytem = false;
    Do("wait 0.3");
    EXPECT_NEAR(Time::Scale(), 1, 0.01f);
    EXPECT_NEAR(Time::FixedStep(), 0.02f, 0.001f);
}

TEST_F(ActionCameraTest, FollowsAtItsLengthWhileAnActionLasts) {
    // The action is begun by hand on the real clock: lasting 2 s, it still runs after 1.5 s and is
    // over after 2.5 s, when the target is let go too.
    m_camera->timeTemp = Time::Real();
    m_camera->TimeDuration = 2;
    m_camera->ObjectLookAt = Find("Crate");
    m_camera->Follow = true;
    Do("wait 1.5");
    const Vec3 toCrate = Find("Crate")->Position() - m_camera->Object().Position();
    EXPECT_NEAR(glm::length(toCrate), m_camera->Length, 0.1f);
    EXPECT_LT(engine::Angle(m_camera->Object().Forward(), toCrate), 1);

    Do("wait 1");
    EXPECT_FALSE(m_camera->Follow);
    EXPECT_FALSE(m_camera->ObjectLookAt);
}

// The stand-alone shot camera, brought into a level that has run out of rounds, ends it as the level's loss alone:
// the fail event is the game's own, sent by what saw the rounds run out.
using ShotCameraTest = GameTest;

TEST_F(ShotCameraTest, OutOfRoundsItLosesTheLevelWithoutAFailEventOfItsOwn) {
    WriteAsset("Templates/Test/ShotCamera.json", R"({"components": {"Camera.CameraFollow": {
        "StartMenuCamera": "Start", "TPSFollowCamera": "Tps", "FPSCamera": "Fps", "FullFollowCamera": "Full",
        "HalfFollowCamera": "Half", "EnemyShowDead": "Dead"}},
      "children": [
        {"name": "Start", "components": {"VirtualCamera": {}}}, {"name": "Tps", "components": {"VirtualCamera": {}}},
        {"name": "Fps", "components": {"VirtualCamera": {}}}, {"name": "Full", "components": {"VirtualCamera": {}}},
        {"name": "Half", "components": {"VirtualCamera": {}}}, {"name": "Dead", "components": {"VirtualCamera": {}}}]})");
    PlayLevel("Dunes01");
    Do("calls");
    // Emptied before the camera exists, so that it meets a level without rounds from its start.
    game::PlayerController::Instance()->gunClipControl = 0;
    engine::Instantiate(engine::Template::Load("Templates/Test/ShotCamera"));
    Do("until screens=Defeat 5");
    // Leaves time for a late fail event to be sent before the calls are read.
    Do("wait 1");
    EXPECT_THAT(Listed("texts"), testing::Contains("Out of ammo!"));

    std::vector<std::string> events;
    const Value reply = Do("calls");
    for (const Value& call : reply["calls"].AsList()) {
        if (call["to"] == "firebase" && call["call"] == "LogEvent") events.push_back(call["name"].AsString());
    }
    EXPECT_THAT(events, testing::Not(testing::Contains("Level_Fail")));
}

using PredictorTest = ScenarioTest;

TEST_F(PredictorTest, TheBallFliesThroughItsMarkers) {
    m_options.scene = "Predictor";
    Launch();
    Do("wait 0.1");
    Do("down 100 100");
    Do("up");
    const Ref<SceneObject> markers = engine::FindByName("ScenePredicitonPhysics");
    ASSERT_EQ(markers->ChildCount(), 500);
    EXPECT_EQ(Time::Scale(), 0);

    Time::SetScale(1);
    Do("wait 2");
    const Vec3 ball = engine::FindByName("Ball")->Position();
    // With one marker for each fixed step of 0.02 s, 2 s make a hundred steps, and index 99,
    // counted from zero, is the hundredth marker.
    EXPECT_THAT(ball, IsNear(markers->Child(99).Position(), 1));
    EXPECT_GT(ball.y, 15);
}

}  // namespace
}  // namespace tests
