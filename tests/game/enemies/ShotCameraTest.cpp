/*
 * Checks which of a CameraFollow's virtual cameras are active as a shot flies and lands, and how
 * game time and the round's speed change with it. The fixture starts a battle with one Coward, so
 * there is an enemy to look at, and builds a rig whose child cameras are found by name. The tests
 * call the rig's event methods with ShotArgument lists, read the active cameras through Shown(),
 * and run frames where a value changes over time.
 */
#include "engine/camera/VirtualCamera.h"
#include "game/enemies/cameras/CameraFollow.h"
#include "tests/game/enemies/BattleTest.h"

namespace tests {
namespace {

using game::Camera::CameraFollow;
using game::Camera::ShotArgument;

class ShotCameraTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Play({WaveOf({"Coward"})});
        m_shot = *Build(R"({"components": {"Camera.CameraFollow": {
            "StartMenuCamera": "Start", "TPSFollowCamera": "Tps", "FPSCamera": "Fps", "FullFollowCamera": "Full",
            "HalfFollowCamera": "Half", "EnemyShowDead": "Dead"}},
          "children": [
            {"name": "Start", "components": {"VirtualCamera": {}}}, {"name": "Tps", "components": {"VirtualCamera": {}}},
            {"name": "Fps", "components": {"VirtualCamera": {}}}, {"name": "Full", "components": {"VirtualCamera": {}}},
            {"name": "Half", "components": {"VirtualCamera": {}}}, {"name": "Dead", "components": {"VirtualCamera": {}}}]})")
                      .GetComponent<CameraFollow>();
    }

    /// The one of its cameras that shows.
    std::string Shown() const {
        // Joins the names of the active cameras in the order of the list below, not the order of
        // activation: two give "Full+Dead", none gives an empty string.
        std::string shown;
        for (const auto& camera : {m_shot->StartMenuCamera, m_shot->TPSFollowCamera, m_shot->FPSCamera,
                                   m_shot->FullFollowCamera, m_shot->HalfFollowCamera, m_shot->EnemyShowDead}) {
            if (camera->Object().IsActive()) shown += (shown.empty() ? "" : "+") + camera->Object().Name();
        }
        return shown;
    }

    Ref<CameraFollow> m_shot;
};

TEST_F(ShotCameraTest, OpensBehindTheAvatarAndRampsItsOwnSlowMotionBackInRealTime) {
    RunFrames(2);
    EXPECT_EQ(Shown(), "Tps");
    EXPECT_EQ(m_shot->TPSFollowCamera->follow, Ref<SceneObject>(Avatar().Object()));

    m_shot->DoSlowMotion(true);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.05f);
    EXPECT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 4));
    EXPECT_FALSE(m_shot->SlowMotion);
    Time::SetFixedStep(0.02f);
}

TEST_F(ShotCameraTest, AFollowedShotSlowsFromItsDistanceAndAWatchedOneFliesFast) {
    struct Case {
        bool b1;
        float distance;
        const char* camera;
        float speed;
    };
    // With the second argument true, distance 30 starts near 20 and distance 10 near 5, both on
    // Full. With it false, Half shows and the speed is 60.
    for (const Case& each : {Case{true, 30, "Full", 20}, Case{true, 10, "Full", 5}, Case{false, 30, "Half", 60}}) {
        SceneObject& projectile = Build(R"({"name": "Round"})");
        const std::vector<ShotArgument> arguments{Ref<SceneObject>(projectile), each.b1, true, false, 2, each.distance};
        m_shot->ShootFollowEventControl(arguments);
        EXPECT_EQ(Shown(), each.camera) << each.distance;
        // A slow-down begins at once.
        EXPECT_NEAR(m_shot->_bulletSpeed, each.speed, 0.2f) << each.distance;
        // Just the first case gets here. Its speed falls from about 20 to below 5 and must then
        // hold exactly for half a second, still above 4, so the slow-down ends instead of running
        // on to zero.
        if (each.distance > 12 && each.b1) {
            EXPECT_TRUE(RunUntil([&] { return m_shot->_bulletSpeed < 5; }, 20));
            const float last = m_shot->_bulletSpeed;
            RunFor(0.5f);
            EXPECT_EQ(m_shot->_bulletSpeed, last);
            EXPECT_GT(last, 4);
        }
        engine::DestroyImmediate(projectile);
    }
}

TEST_F(ShotCameraTest, AHitShowsTheFirstEnemyDyingThenTheGroupShot) {
    SceneObject& projectile = Build(R"({"name": "Round"})");
    m_shot->SetBulletFollow(projectile, 10, true, true);
    m_shot->ShootHitEventControl(std::vector<ShotArgument>{true, true});
    EXPECT_EQ(Shown(), "Full+Dead");
    EXPECT_EQ(m_shot->EnemyShowDead->lookAt, Waves().enemyList.front());
    // The full camera stays active after the hit but has let go of the round.
    EXPECT_FALSE(m_shot->FullFollowCamera->follow);
    // A miss with no one left to watch shows the one still listed.
    m_shot->ShootHitEventControl(std::vector<ShotArgument>{});
    EXPECT_EQ(m_shot->EnemyShowDead->lookAt, Waves().enemyList.front());
}

}  // namespace
}  // namespace tests
