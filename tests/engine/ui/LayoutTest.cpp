/*
 * Shows small JSON scenes on the test canvas and checks where layout puts their elements, in
 * screen pixels with y pointing up. Lengths in the scenes are canvas units, so on the default
 * screen 100 units are expected as 50 pixels. Tests that change the screen or a child run a frame
 * before they read the rectangle again, because layout catches up with such changes in a frame.
 */
#include "engine/core/Screen.h"
#include "tests/engine/ui/UiTest.h"

namespace tests {
namespace {

using namespace engine;
using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsPlaceAnElementBeforeTheFirstFrameEvenWhileInactive) {
    Screen::SetSafeInsets(40, 20);
    // Margins run left, top, right, bottom: [20, 40, 60, 80] leaves 10, 20, 30 and 40 pixels,
    // hence 540 - 10 - 30 = 500 wide and 960 - 20 - 40 = 900 high. On a stretched axis the size is
    // added to the anchored span, so -80 on FillTop gives 540 - 40 = 500.
    const std::pair<std::string, Rect> cases[] = {
        {R"({"size": [200, 100]})", {220, 455, 100, 50}},
        {R"({"anchor": "TopRight", "at": [-100, -60], "size": 120})", {460, 900, 60, 60}},
        {R"({"anchor": "BottomLeft", "pivot": 0, "size": 120})", {0, 0, 60, 60}},
        {R"({"anchor": "Fill", "margin": [20, 40, 60, 80]})", {10, 40, 500, 900}},
        {R"({"anchor": "FillTop", "pivot": [0.5, 1], "size": [-80, 200]})", {20, 860, 500, 100}},
        {R"({"anchor": [0.5, 0, 1, 0.25]})", {270, 0, 270, 240}},
        {R"({"anchor": "Fill", "safeArea": true})", {0, 20, 540, 900}},
    };
    for (const auto& [json, rect] : cases) {
        Show(R"({"active": false, "children": [{"name": "A", "components": {"Rect": )" + json + "}}]}");
        EXPECT_THAT(OnScreen("A"), IsRect(rect.x, rect.y, rect.width, rect.height)) << json;
    }
    EXPECT_THROW(Show(R"({"components": {"Rect": {"anchor": "Middle"}}})"), AssetError);
}

TEST_F(LayoutTest, AnElementKeptToTheSafeAreaMakesRoomForWhatCoversAnEdgeWhileItDoes) {
    Screen::SetSafeInsets(40, 20);
    Show(R"({"name": "A", "components": {"Rect": {"anchor": "Fill", "safeArea": true}}, "children": [
        {"name": "B", "components": {"Rect": {"anchor": "Bottom", "pivot": [0.5, 0], "size": 100}}}]})");
    // Covered insets add to the safe ones, top first: 75 at the bottom puts the lower edge at 20 +
    // 75 = 95 and leaves 960 - 40 - 95 = 825. The last case checks that the room is given back.
    const std::pair<Vec2, Rect> cases[] = {
        {{0, 75}, {0, 95, 540, 825}},
        {{60, 0}, {0, 20, 540, 840}},
        {{0, 0}, {0, 20, 540, 900}},
    };
    for (const auto& [covered, rect] : cases) {
        Screen::SetCoveredInsets(covered.x, covered.y);
        RunFrames(1);
        EXPECT_THAT(OnScreen("A"), IsRect(rect.x, rect.y, rect.width, rect.height)) << covered.x << ", " << covered.y;
        EXPECT_THAT(OnScreen("B"), IsRect(245, rect.y, 50, 50)) << "what stands on its bottom edge goes with it";
    }
}

TEST_F(LayoutTest, AnElementMovedInPixelsKeepsToItsAnchorWhenTheScreenChanges) {
    Show(R"({"name": "A", "components": {"Rect": {"anchor": "TopRight", "size": 100}}})");
    Named("A").SetPosition({500, 900, 0});
    // The anchor is the corner (540, 960), so (500, 900) lies 40 and 60 pixels short of it, which
    // is -80 and -120 units.
    EXPECT_THAT(Get<RectTransform>("A").AnchoredPosition(), IsNear(Vec2(-80, -120), 0.01f));

    RunFrames(1);
    Screen::SetSize(1440, 1920);
    RunFrames(1);
    // A unit is one whole pixel at this size, so the kept offset gives 1440 - 80 and 1920 - 120.
    EXPECT_THAT(Named("A").Position(), IsNear(Vec3(1360, 1800, 0), 0.01f));
}

TEST_F(LayoutTest, AClonedElementStandsWhereItsOriginalDoes) {
    Show(R"({"name": "A", "components": {"Rect": {"anchor": "Top", "at": [30, -100], "size": 100}}})");
    const SceneObject& clone = Instantiate(Named("A"), m_canvas);
    RunFrames(1);
    EXPECT_THAT(clone.Position(), IsNear(Vec3(285, 910, 0), 0.01f));
}

TEST_F(LayoutTest, TweensOfTheObjectAndOfTheRectangleAgree) {
    Show(R"({"name": "A", "components": {"Rect": {"anchor": "Left", "at": [0, 40], "size": 100}}})");
    Tweens::LocalMove(Named("A"), {0, 40, 0}, 0.2f);
    RunFor(0.3f);
    // LocalMove counts from the canvas centre but the anchored position from the left edge, so x =
    // 0 reads as half of the 1080 units.
    EXPECT_THAT(Get<RectTransform>("A").AnchoredPosition(), IsNear(Vec2(540, 40), 0.01f));
    UiTweens::AnchoredMoveX(Get<RectTransform>("A"), 100, 0.2f);
    RunFor(0.3f);
    EXPECT_THAT(Named("A").Position(), IsNear(Vec3(50, 500, 0), 0.01f));
}

TEST_F(LayoutTest, AListGrowsWithItsActiveRowsAndItsBackgroundWithIt) {
    Show(R"({"name": "List", "components": {
        "Rect": {"anchor": "Top", "pivot": [0.5, 1], "size": [400, 0]},
        "VerticalLayout": {"spacing": 20, "padding": 10, "align": "TopLeft", "fit": true}}, "children": [
        {"name": "Background"},
        {"name": "A", "components": {"Rect": {"size": [200, 100]}}},
        {"name": "B", "components": {"Rect": {"size": [200, 100]}}},
        {"name": "C", "components": {"Rect": {"size": [100, 60]}}}]})");
    // Down from the top at 960: padding 5, A 50, gap 10, B 50, gap 10 and C 30 end at 805. Without
    // B, C rises by 60. Background has no Rect, takes up no row and spans the list.
    EXPECT_THAT(OnScreen("C"), IsRect(175, 805, 50, 30));
    Named("B").SetActive(false);
    RunFrames(1);
    EXPECT_THAT(OnScreen("C"), IsRect(175, 865, 50, 30));
    EXPECT_THAT(OnScreen("Background"), IsRect(170, 860, 200, 100));
}

TEST_F(LayoutTest, AGridWrapsWhereItsWidthEnds) {
    Show(R"({"components": {"Rect": {"size": [300, 400]}, "GridLayout": {"spacing": 20}}, "children": [
        {"components": {"Rect": {"size": 100}}},
        {"name": "B", "components": {"Rect": {"size": 100}}},
        {"name": "C", "components": {"Rect": {"size": 100}}}]})");
    // Two cells and a gap take 110 of the 150 pixels, and a third would need 170, so C wraps. The
    // block of 110 by 110 is centred, and C starts at its left.
    EXPECT_THAT(OnScreen("B"), IsRect(275, 485, 50, 50));
    EXPECT_THAT(OnScreen("C"), IsRect(215, 425, 50, 50));
}

}  // namespace
}  // namespace tests
