/*
 * Plays the scene Range and checks how its soldier, cameras and feet move. Both tests launch the
 * scene, look its objects up by name, and alternate between text commands that let time pass and
 * single frames run by hand. The waits add up to one timeline, so changing one of them shifts the
 * moment that the later checks look at.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Search.h"
#include "tests/support/ScenarioTest.h"

namespace tests {
namespace {

using namespace engine;

using RangeTest = ScenarioTest;

TEST_F(RangeTest, SoldierWalksAimsAndIsThrownSmoothlyInSlowMotion) {
    m_options.scene = "Range";
    Launch();
    const Ref<SceneObject> head = FindByName("Head");
    const Ref<SceneObject> muzzle = FindByName("Muzzle");
    std::vector<std::string> blended;
    FindByName("Eye")->GetComponent<CameraBrain>()->BlendEnded().Add(
        [&blended](Ref<VirtualCamera> to, Ref<VirtualCamera>) { blended.push_back(to->Object().Name()); });

    Do("wait 7.5");
    EXPECT_THAT(FindByName("Soldier")->Position(), IsNear(kZero, 0.01f));
    EXPECT_LT(Angle(muzzle->Forward(), FindByName("Target")->Position() - muzzle->Position()), 10);

    Do("wait 3.5");
    ASSERT_LT(Time::Scale(), 0.1f);
    // Runs one frame and returns how far the head moved in it. A step may differ from the one
    // before by 30% of that one's length, so a jerk fails at whatever speed the head flies.
    const auto stepOfHead = [head] {
        const Vec3 before = head->Position();
        FrameLoop::RunFrame();
        return head->Position() - before;
    };
    Vec3 lastStep = stepOfHead();
    for (int frame = 0; frame < 96; ++frame) {
        const Vec3 step = stepOfHead();
        ASSERT_THAT(step, IsNear(lastStep, 0.3f * glm::length(lastStep))) << "frame " << frame;
        lastStep = step;
    }

    Do("wait 6");
    EXPECT_THAT(blended, testing::ElementsAre("WalkCamera", "AimCamera", "BlastCamera"));
    EXPECT_GT(glm::length(head->Position()), 3);
    EXPECT_NEAR(head->Position().y, 0.2f, 0.3f);
}

TEST_F(RangeTest, FeetHoldTheGroundThroughTheWalkAndTheStop) {
    m_options.scene = "Range";
    Launch();
    const std::array<Ref<SceneObject>, 2> feet{FindByName("LeftFoot"), FindByName("RightFoot")};
    constexpr float kPlantedHeight = 0.122f;
    // The walk ends at 6.7 s and the aim starts; the blast comes later.
    constexpr int kFrames = 48 * 7;
    constexpr float kFrameSeconds = 1.0f / 48;
    float slid = 0;
    float worstStep = 0;
    int planted = 0;
    Do("wait 0.5");
    for (int frame = 0; frame < kFrames; ++frame) {
        const std::array<Vec3, 2> before{feet[0]->Position(), feet[1]->Position()};
        FrameLoop::RunFrame();
        for (int side = 0; side < 2; ++side) {
            const Vec3 after = feet[side]->Position();
            // The higher end of the frame's step decides, so a foot that is just landing or
            // lifting is left out.
            if (std::max(before[side].y, after.y) > kPlantedHeight) continue;
            const float step = glm::distance(Vec2(before[side].x, before[side].z), Vec2(after.x, after.z));
            slid += step;
            worstStep = std::max(worstStep, step);
            ++planted;
        }
    }
    // Counts feet, not frames, so the 336 frames can give up to 672, and more than 168 are wanted.
    // It also keeps the division below from being by zero.
    ASSERT_GT(planted, kFrames / 2);
    EXPECT_LT(slid / (static_cast<float>(planted) * kFrameSeconds), 0.1f);
    EXPECT_LT(worstStep, 0.02f);
}

}  // namespace
}  // namespace tests
