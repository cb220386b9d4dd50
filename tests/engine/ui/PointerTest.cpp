/*
 * Drives the pointer over buttons and checks which presses count as clicks, and what happens when
 * a button is hidden, destroyed or scrolled in the middle of one. The fixture counts clicks in a
 * member of the test, so the count outlives the canvas. Each test shows a scene through the
 * fixture first, then moves the pointer with the helpers of the base class, which run the frames
 * in which input is handled.
 */
#include "tests/engine/ui/UiTest.h"

namespace tests {
namespace {

using namespace engine;

const std::string kButton = R"({"name": "Button", "components": {"Rect": {"size": 200}, "Button": {}}})";

class PointerTest : public UiTest {
protected:
    // The earlier canvas goes at once, or its button would still lie under the pointer in the next
    // case. The children must hold an object named Button with a Button component, since both
    // lookups are dereferenced.
    void ShowCounting(const std::string& children) {
        if (m_canvas) DestroyImmediate(m_canvas);
        Show(children);
        m_clicks = 0;
        Get<Button>("Button").OnClick().Add([this] { ++m_clicks; });
    }

    int m_clicks = 0;
};

TEST_F(PointerTest, WhatLiesOverAndAroundAButtonDecidesWhetherATapReachesIt) {
    const auto inside = [](const std::string& members) {
        return "{" + members + R"(, "children": [)" + kButton + "]}";
    };
    // Later siblings lie over earlier ones unless a canvas sorts higher. An Image alone lets the
    // tap through, while a Blocker stops it even at alpha 0, except as a child of the button
    // itself. The Clipper spans x from 290 to 310, so it cuts away the part of the button that
    // would lie under the centre at 270.
    const struct {
        std::string scene;
        int clicks;
        bool isOverUi;
    } cases[] = {
        {kButton, 1, true},
        {kButton + R"(, {"components": {"Image": {}}})", 1, true},
        {kButton + R"(, {"components": {"Blocker": {}, "CanvasGroup": {"alpha": 0}}})", 0, true},
        {R"({"components": {"Blocker": {}}}, )" + kButton, 1, true},
        {R"({"components": {"Canvas": {"sortOrder": 1}, "Blocker": {}}}, )" + kButton, 0, true},
        {inside(R"("components": {"CanvasGroup": {"interactable": false}})"), 0, true},
        {inside(R"("components": {"CanvasGroup": {"blocksPointer": false}})"), 0, false},
        {inside(R"("components": {"Rect": {"at": [60, 0], "size": 40}, "Clipper": {}})"), 0, false},
        {inside(R"("scale": 0)"), 0, false},
        {inside(R"("active": false)"), 0, false},
        {R"({"name": "Button", "components": {"Button": {"interactable": false}}})", 0, true},
        {R"({"name": "Button", "components": {"Button": {}}, "children": [{"components": {"Blocker": {}}}]})", 1, true},
    };
    for (const auto& [scene, clicks, isOverUi] : cases) {
        ShowCounting(scene);
        Tap(kCenter);
        EXPECT_EQ(m_clicks, clicks) << scene;
        EXPECT_EQ(Pointer::IsOverUi(), isOverUi) << scene;
    }
}

TEST_F(PointerTest, AClickBeginsAndEndsOnTheButton) {
    ShowCounting(kButton);
    Press(kCenter);
    DragTo({0, 0});
    Release();
    Press({0, 0});
    DragTo(kCenter);
    Release();
    EXPECT_EQ(m_clicks, 0);
    // The button reaches 50 pixels from the centre, so a drag of 30 ends on it and still clicks.
    Press(kCenter);
    DragTo(kCenter + Vec2(30, 0));
    Release();
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(PointerTest, AButtonIsSelectedThroughTheFrameOfItsReleaseAndNoLonger) {
    ShowCounting(kButton);
    Tap(kCenter);
    ASSERT_TRUE(Pointer::Selected());
    EXPECT_EQ(Pointer::Selected()->Layer(), kUiLayer);
    RunFrames(1);
    EXPECT_FALSE(Pointer::Selected());
}

TEST_F(PointerTest, AHandlerMayThrowOrDestroyItsCanvas) {
    ShowCounting(kButton);
    // This handler runs after the counting one, so the first tap is counted before the canvas
    // goes. The second tap finds nothing to click.
    Get<Button>("Button").OnClick().Add([this] {
        DestroyImmediate(m_canvas);
        throw std::runtime_error("broken");
    });
    Tap(kCenter);
    EXPECT_EQ(TakeErrors(), 1);
    Tap(kCenter);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(PointerTest, AKitButtonRisesAgainWhenHiddenWhileHeld) {
    ShowCounting(R"({"name": "Button", "template": "Templates/UI/GreenButton"})");
    const float rest = Named("Face").Position().y;
    Press(kCenter);
    EXPECT_LT(Named("Face").Position().y, rest);
    Named("Button").SetActive(false);
    Release();
    EXPECT_FLOAT_EQ(Named("Face").Position().y, rest);
    EXPECT_EQ(m_clicks, 0);
}

TEST_F(PointerTest, DraggingAListDoesNotClickItsRows) {
    ShowCounting(R"({"template": "Templates/UI/ScrollView", "overrides": {"Content": {"children": [
        {"name": "Button", "components": {"Rect": {"size": [600, 2000]}, "Button": {}}}]}}})");
    // The row is 1000 pixels high, so the finger is still on the button after 60. It is the
    // scrolling that takes the click away, not leaving the button.
    Press(kCenter);
    DragTo(kCenter + Vec2(0, 60));
    Release();
    EXPECT_EQ(m_clicks, 0);
    Tap(kCenter);
    EXPECT_EQ(m_clicks, 1);
}

}  // namespace
}  // namespace tests
