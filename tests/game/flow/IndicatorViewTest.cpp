/*
 * Moves a target about, lets frames pass and reads back where its marker stands, how large it is
 * and which colour it has. SetUp builds the camera, player, target and canvas from JSON and then
 * hands the view its target and player, so a test only has to move or destroy the target.
 * Positions are checked in screen pixels, with the middle of the screen at (270, 480).
 */
#include "engine/ui/Ui.h"
#include "game/flow/hud/TargetIndicatorView.h"
#include "tests/game/flow/FlowTest.h"

namespace tests {
namespace {

/// A marker inside a frame 40 pixels in from every side of the screen, for a target seen from the origin.
class IndicatorViewTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Build(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
        m_player = Build(R"({"name": "Player"})");
        m_target = Build(R"({"name": "Target", "position": [0, 0, 40]})");
        Build(R"({"template": "Templates/UI/Canvas", "children": [
            {"name": "Frame", "components": {"Rect": {"anchor": "Fill", "margin": [40, 40, 40, 40]}}, "children": [
                {"name": "Marker", "components": {"Rect": {"size": 60}, "Image": {}, "TargetIndicatorView": {
                    "indicatorImage": ".", "_indicatorText": "Label", "_indicatorDirectionImage": "Arrow",
                    "_indicatorImageColor": [1, 0.5, 0, 1]}},
                 "children": [{"name": "Label", "components": {"Rect": {}, "Text": {}}},
                              {"name": "Arrow", "components": {"Rect": {"size": 20}, "Image": {}}}]}]}]})");
        m_marker = engine::FindByName("Marker")->GetComponent<game::TargetIndicatorView>();
        m_marker->target = m_target;
        m_marker->player = m_player;
    }

    SceneObject& Marker() const { return m_marker->Object(); }
    SceneObject& Arrow() const { return *m_marker->_indicatorDirectionImage; }

    Ref<SceneObject> m_player;
    Ref<SceneObject> m_target;
    Ref<game::TargetIndicatorView> m_marker;
};

TEST_F(IndicatorViewTest, AMarkerOverItsTargetGrowsWithTheDistanceAndHidesClose) {
    // The scale is the distance over 35, capped at 1, and drops to 0 below 15: 21 / 35 gives 0.6,
    // 15 still shows at about 0.43, and 14.9 hides the marker.
    const std::pair<float, float> scales[] = {{40, 1}, {35, 1}, {21, 0.6f}, {15, 15.0f / 35}, {14.9f, 0}};
    for (const auto& [distance, scale] : scales) {
        SCOPED_TRACE(distance);
        m_target->SetPosition({0, 0, distance});
        RunFrames(1);
        EXPECT_THAT(Vec2(Marker().Position()), IsNear(Vec2(270, 480), 0.5f));
        EXPECT_NEAR(Marker().LocalScale().x, scale, 1e-4f);
        EXPECT_FALSE(Arrow().IsActive());
    }
    EXPECT_EQ(m_marker->indicatorImage->GetColor(), Color(1, 0.5f, 0, 1));
}

TEST_F(IndicatorViewTest, AMarkerOfATargetOffItsFrameKeepsInsideAndPointsTheWay) {
    // The frame's margin and half the marker, on a canvas drawn at half its size on a screen 540 wide.
    constexpr float kInset = (40 + 30) * 0.5f;
    // The target lies beyond the right edge, so the marker stops at 540 - 35 = 505 while its
    // height stays in the middle.
    m_target->SetPosition({80, 0, 40});
    RunFrames(1);
    EXPECT_NEAR(Marker().Position().x, 540 - kInset, 0.5f);
    EXPECT_NEAR(Marker().Position().y, 480, 0.5f);
    EXPECT_TRUE(Arrow().IsActive());
    // The arrow's up axis runs from the target back towards the middle: left for a target on the
    // right, up for one below.
    EXPECT_THAT(Arrow().Up(), IsNear(Vec3(-1, 0, 0), 1e-3f));

    m_target->SetPosition({0, -80, 40});
    RunFrames(1);
    EXPECT_NEAR(Marker().Position().y, kInset, 0.5f);
    EXPECT_THAT(Arrow().Up(), IsNear(Vec3(0, 1, 0), 1e-3f));
}

TEST_F(IndicatorViewTest, AMarkerWithoutItsTargetTurnsClear) {
    engine::Destroy(m_target);
    // Frames have to pass after the destruction, as the view only turns clear when it updates and
    // finds no target.
    RunFrames(2);
    EXPECT_EQ(m_marker->indicatorImage->GetColor(), engine::kClear);
    EXPECT_EQ(m_marker->_indicatorText->GetColor(), engine::kClear);
}

}  // namespace
}  // namespace tests
