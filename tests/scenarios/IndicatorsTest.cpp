#include "engine/core/Screen.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/hud/IndicatorManager.h"
#include "tests/scenarios/FieldTest.h"

namespace tests {
namespace {

using namespace game;

class IndicatorsTest : public FieldTest {
protected:
    static std::vector<Ref<SceneObject>> Arrows() {
        std::vector<Ref<SceneObject>> shown;
        const Ref<SceneObject> root = Find("EnemyArrows");
        for (int index = 0; index < root->ChildCount(); ++index) {
            if (root->Child(index).IsActive()) shown.push_back(root->Child(index));
        }
        return shown;
    }
    static int Enemies() { return static_cast<int>(EnemyManager::Instance()->enemyList.size()); }
    /// Its turn about the view axis, in (-180, 180].
    static float Turn(const SceneObject& arrow) { return engine::DeltaAngle(0, arrow.EulerAngles().z); }
};

TEST_F(IndicatorsTest, EachLiveEnemyHasAnArrowOverItOrAtTheEdgeTurnedTowardsIt) {
    Play("", At("Spawners/Rifleman", {0, 0, 0}) + "," + At("Spawners/Rifleman", {40, 0, 0}));
    Do("wait 0.5");
    Frame("arrows");
    const std::vector<Ref<SceneObject>> arrows = Arrows();
    ASSERT_EQ(static_cast<int>(arrows.size()), Enemies());
    const float right = engine::Screen::Size().x;
    int atTheEdge = 0;
    for (const Ref<SceneObject> arrow : arrows) {
        if (std::abs(arrow->Position().x - right) < 0.5f) {
            ++atTheEdge;
            EXPECT_NEAR(Turn(*arrow), 0, 20) << "it points off the right edge";
        } else {
            EXPECT_NEAR(Turn(*arrow), -90, 0.5f) << "it points down at its enemy";
            EXPECT_GT(arrow->Position().x, 0);
            EXPECT_LT(arrow->Position().x, right);
        }
    }
    EXPECT_EQ(atTheEdge, 1);

    Shoot("Rocket", "enemy");
    Do("until camera=PlayerCover 10");
    Do("wait 0.1");
    EXPECT_EQ(static_cast<int>(Arrows().size()), Enemies());
    EXPECT_LT(Enemies(), static_cast<int>(arrows.size()));
}

TEST_F(IndicatorsTest, TheArrowsGoWithTheLastEnemy) {
    Play("", At("Spawners/Rifleman", {0, 0, 0}));
    EXPECT_FALSE(Arrows().empty());
    ASSERT_EQ(Do("autoplay")["result"], "won");
    EXPECT_TRUE(Arrows().empty());
}

TEST_F(IndicatorsTest, AnArrowThatCannotBeMadeIsReportedAndTriedAgain) {
    Play("", At("Spawners/Rifleman", {0, 0, 0}));
    IndicatorManager& indicators = *IndicatorManager::Instance();
    std::vector<std::string> warnings;
    engine::Subscriptions listening;
    listening += engine::Log::Written().Add([&](engine::LogSeverity severity, std::string_view text) {
        if (severity == engine::LogSeverity::Warning) warnings.emplace_back(text);
    });
    const Template arrow = std::exchange(indicators.ArrowTemplate, Template{});
    indicators.listReset = true;
    Do("wait 0.2");
    EXPECT_EQ(State("errors"), 0);
    EXPECT_THAT(warnings, testing::Contains(testing::StartsWith("INDICATOR WARNING : ")));
    indicators.ArrowTemplate = arrow;
    indicators.listReset = true;
    Do("wait 0.2");
    EXPECT_EQ(static_cast<int>(Arrows().size()), Enemies());
}

}  // namespace
}  // namespace tests
