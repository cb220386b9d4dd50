/*
 * Checks the arrows that mark live enemies: there is one for each, above an enemy in view or else
 * by the edge of the screen, clear of the counters and the banner. The tests place soldiers inside
 * or outside the view, then compare the positions, turns and drawn areas of the arrows with the
 * screen. A turn of 0 points right, 90 up, 180 left and -90 down. Expected numbers come from the
 * enemy list, so they follow whatever the wave holds.
 */
#include "engine/core/Screen.h"
#include "engine/ui/Ui.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/hud/IndicatorManager.h"
#include "tests/scenarios/FieldTest.h"
#include "tools/drive/UiSurvey.h"

namespace tests {
namespace {

using namespace game;

class IndicatorsTest : public FieldTest {
protected:
    // Hidden children are left out, as they mark nobody at the moment. The order is that of the
    // children and says nothing about which enemy an arrow belongs to, so the tests tell arrows
    // apart by place and turn.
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

    /// The counters and buttons that line the screen's edges, where they show.
    static std::vector<std::pair<std::string, engine::Rect>> Counters() {
        std::vector<std::pair<std::string, engine::Rect>> shown;
        for (const char* name : {"CoinCounter", "LevelLabel", "SettingsButton", "AmmoPanel", "ChangeWeaponButton"}) {
            // A hidden counter leaves its place free, so an arrow may lie there.
            if (Find(name)->IsActive()) shown.emplace_back(name, engine::RectTransform::ScreenRectOf(*Find(name)));
        }
        const Ref<SceneObject> rows = Find("TargetRows");
        for (int index = 0; index < rows->ChildCount(); ++index) {
            const SceneObject& row = rows->Child(index);
            if (row.IsActive()) shown.emplace_back("a target row", engine::RectTransform::ScreenRectOf(row));
        }
        return shown;
    }
};

TEST_F(IndicatorsTest, EachLiveEnemyHasAnArrowOverItOrAtTheEdgeTurnedTowardsIt) {
    // The first soldier stands in view, the second 40 units to the side, beyond the right edge, so
    // that both kinds of arrow show at once.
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
    // Makes sure that the rocket killed someone; otherwise the equal counts above would only
    // repeat the first check.
    EXPECT_LT(Enemies(), static_cast<int>(arrows.size()));
}

TEST_F(IndicatorsTest, AnArrowAtTheEdgeLeavesTheCountersReadableAndStillPointsOffScreen) {
    struct Case {
        std::string_view where;
        Vec3 enemy;
        /// The turn of an arrow at that edge.
        float turn;
    };
    // Each is an enemy high up beyond an edge, just where the edge's arrow would lie on a counter.
    for (const Case& beyond :
         {Case{"left, by the targets", {-45, 30, 0}, 180}, Case{"top left, by the coins", {-30, 38, 0}, 180},
          Case{"top, over the coins", {-15, 42, 0}, 90}, Case{"top, over the level", {3, 36, 0}, 90},
          Case{"right, by the ammunition", {45, 30, 0}, 0}}) {
        SCOPED_TRACE(beyond.where);
        Play("", At("Spawners/Rifleman", {0, 0, 0}) + "," + At("Spawners/Rifleman", beyond.enemy));
        Do("wait 0.5");
        Frame(Format("clear of the counters, {0}", beyond.where));
        for (const float later : {0.0f, 0.25f}) {  // the arrows bob
            Do(Format("wait {0}", later));
            const std::vector<Ref<SceneObject>> arrows = Arrows();
            ASSERT_EQ(static_cast<int>(arrows.size()), Enemies());
            int offScreen = 0;
            for (const Ref<SceneObject> arrow : arrows) {
                // Only the head is measured, as the arrow's own rectangle need not match what is
                // drawn.
                const engine::Rect drawn = engine::RectTransform::ScreenRectOf(*arrow->FindChild("Head"));
                for (const auto& [counter, shown] : Counters()) {
                    EXPECT_FALSE(drawn.Overlaps(shown)) << "an arrow covers " << counter;
                }
                const Vec2 at(arrow->Position());
                // Clamping leaves a point unchanged only if it already lies within the screen.
                EXPECT_EQ(glm::clamp(at, Vec2(0), engine::Screen::Size()), at) << "it stays on the screen";
                // An arrow that points straight down hangs over an enemy in view, so the checks
                // below are for the others, of which there must be exactly one.
                if (std::abs(Turn(*arrow) + 90) < 0.5f) continue;
                ++offScreen;
                // The difference is taken round the circle: for a wanted 180, a turn of -179.8 is
                // 0.2 off, not 359.8.
                EXPECT_NEAR(engine::DeltaAngle(beyond.turn, Turn(*arrow)), 0, 0.5f) << "it points towards its enemy";
                const Vec2 fromFarEdges = engine::Screen::Size() - at;
                const float fromEdge = std::min({at.x, at.y, fromFarEdges.x, fromFarEdges.y});
                // Making way for a counter may push an arrow inwards, but by less than a fifth of
                // the screen's width, 200 on a screen 1000 wide.
                EXPECT_LT(fromEdge, engine::Screen::Size().x / 5) << "it stays by the edge";
            }
            EXPECT_EQ(offScreen, 1);
        }
    }
}

TEST_F(IndicatorsTest, WithoutTheAdFreeItemTheArrowsOfEnemiesBelowTheViewStayOffTheBanner) {
    // Has to come before Play, as it sets the items that the player starts with.
    Set(R"(HollinConfig.StartingItems={"zv-noads-dataitem": 0})");
    Play("", At("Spawners/Rifleman", {0, 0, 0}) + "," + At("Spawners/Rifleman", {30, 0, 0}));
    // Empty while no banner can be reached, which lets the loop below poll for it: up to 600 waits
    // of 0.02, or 12 in all.
    const auto banner = [] {
        const std::vector<drive::ReachableButton> reachable = drive::ReachableButtons();
        const auto found = std::ranges::find(reachable, "BannerAd/panel", &drive::ReachableButton::name);
        return found == reachable.end() ? std::optional<engine::Rect>() : found->area;
    };
    for (int frame = 0; frame < 600 && !banner(); ++frame) Do("wait 0.02");
    ASSERT_TRUE(banner()) << "no banner shows";

    // The player aims high above the soldiers, who drop out of the view's bottom edge.
    const Vec2 size = engine::Screen::Size();
    Do(Format("down {0} {1}", size.x / 2, size.y / 2));
    Do("wait 0.4");
    // Drags in steps of 20 from the middle to an eighth of the height: on a screen 800 high, from
    // 400 to 120 in 15 moves.
    for (float y = size.y / 2; y > size.y / 8; y -= 20) Do(Format("move {0} {1}", size.x / 2, y));
    Do("wait 0.5");
    Frame("arrows above the banner");

    const std::vector<Ref<SceneObject>> arrows = Arrows();
    ASSERT_EQ(static_cast<int>(arrows.size()), Enemies());
    int belowTheView = 0;
    for (const Ref<SceneObject> arrow : arrows) {
        const engine::Rect drawn = engine::RectTransform::ScreenRectOf(*arrow->FindChild("Head"));
        EXPECT_FALSE(drawn.Overlaps(*banner())) << "an arrow lies under the banner";
        const Vec2 at(arrow->Position());
        EXPECT_EQ(glm::clamp(at, Vec2(0), size), at) << "it stays on the screen";
        // An arrow over an enemy in view points down as well, so it must also lie in the lowest
        // quarter to count.
        if (std::abs(engine::DeltaAngle(-90, Turn(*arrow))) < 45 && at.y < size.y / 4) ++belowTheView;
    }
    EXPECT_GE(belowTheView, 2) << "the soldiers' arrows point down from the bottom edge";
    // The press is held until everything is measured, because letting go would end the aim that
    // keeps the soldiers below the view.
    Do("up");
}

TEST_F(IndicatorsTest, TheArrowsGoWithTheLastEnemy) {
    Play("", At("Spawners/Rifleman", {0, 0, 0}));
    // Shows that there were arrows to lose, without which the last check would pass on an empty
    // list.
    EXPECT_FALSE(Arrows().empty());
    ASSERT_EQ(Do("autoplay")["result"], "won");
    EXPECT_TRUE(Arrows().empty());
}

TEST_F(IndicatorsTest, AnArrowThatCannotBeMadeIsReportedAndTriedAgain) {
    Play("", At("Spawners/Rifleman", {0, 0, 0}));
    IndicatorManager& indicators = *IndicatorManager::Instance();
    std::vector<std::string> warnings;
    // Declared after `warnings`, which the callback fills by reference, and so destroyed before
    // it.
    engine::Subscriptions listening;
    listening += engine::Log::Written().Add([&](engine::LogSeverity severity, std::string_view text) {
        if (severity == engine::LogSeverity::Warning) warnings.emplace_back(text);
    });
    // Takes the template away and keeps it, so that it can be put back for the second attempt.
    const Template arrow = std::exchange(indicators.ArrowTemplate, Template{});
    // Asks for the arrows to be made anew; those already there would otherwise need no template.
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
