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

    Do("wait 7.5");
    EXPECT_THAT(FindByName("Soldier")->Position(), IsNear(kZero, 0.01f));
    EXPECT_LT(Angle(muzzle->Forward(), FindByName("Target")->Position() - muzzle->Position()), 10);

    Do("wait 3.5");
    ASSERT_LT(Time::Scale(), 0.1f);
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
    EXPECT_GT(glm::length(head->Position()), 3);
    EXPECT_NEAR(head->Position().y, 0.2f, 0.3f);
}

}  // namespace
}  // namespace tests
