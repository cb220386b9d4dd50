/*
 * Checks where interface elements end up on screen, in pixels from the lower left. Most tests
 * build a canvas from JSON and compare the bounds or the batch of what is drawn with a rectangle
 * worked out by hand. Canvas sizes come out at half their value in pixels, centred on (270, 480),
 * while world canvases go through the camera and immediate drawing counts pixels from the top. The
 * last tests cover broken assets and the widget templates.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Gui.h"
#include "tests/engine/ui/UiTest.h"

namespace tests {
namespace {

using namespace engine;
using DrawingTest = UiTest;

TEST_F(DrawingTest, AnImageCoversWhatItsFillAndProportionsSay) {
    // A size of 400 by 200 draws as 200 by 100. "Down" fills from the top, so a quarter is the
    // strip from 505 to 530. A clockwise quarter is the upper right one. The square coin keeps its
    // proportions and is centred, leaving 50 pixels free on each side.
    const std::pair<std::string, Rect> cases[] = {
        {R"({})", {170, 430, 200, 100}},
        {R"({"fill": 0.25})", {170, 430, 50, 100}},
        {R"({"fill": 0.25, "fillDirection": "Down"})", {170, 505, 200, 25}},
        {R"({"fill": 0.25, "fillDirection": "Clockwise"})", {270, 480, 100, 50}},
        {R"({"fill": 0.5, "fillDirection": "CounterClockwise"})", {170, 430, 100, 100}},
        {R"({"fill": 0})", {}},
        {R"({"sprite": "Sprites/UI/Coin"})", {220, 430, 100, 100}},
        {R"({"sprite": "Sprites/UI/BarGreen", "fill": 0.05})", {170, 430, 10, 100}},
    };
    for (const auto& [json, rect] : cases) {
        Show(R"({"components": {"Rect": {"size": [400, 200]}, "Image": )" + json + "}}");
        EXPECT_THAT(DrawnBounds(), IsRect(rect.x, rect.y, rect.width, rect.height)) << json;
        // Without this the next case would be measured together with the canvas of this one.
        DestroyImmediate(m_canvas);
    }
}

TEST_F(DrawingTest, GroupsMultiplyTheirAlphaAndClippersCutTheirChildren) {
    Show(R"({"components": {"Rect": {"size": 200}, "Clipper": {}, "CanvasGroup": {"alpha": 0.5}}, "children": [
        {"components": {"Rect": {"size": 600}, "CanvasGroup": {"alpha": 0.5}, "Image": {}}}]})");
    Batch2D batch;
    Overlay::Collect(batch);
    ASSERT_EQ(batch.Runs().size(), 1u);
    // The child is 300 pixels wide, but its run carries the parent's 100 by 100 rectangle as its
    // clip.
    EXPECT_THAT(batch.Runs()[0].clip.value(), IsRect(220, 430, 100, 100));
    // Both groups count: 0.5 times 0.5.
    EXPECT_FLOAT_EQ(batch.Vertices()[0].color.a, 0.25f);
}

TEST_F(DrawingTest, AWorldCanvasFacesTheCameraAndIsHiddenBehindIt) {
    SceneObject& camera = Build(R"({"tag": "MainCamera"})");
    camera.AddComponent<Camera>().fieldOfView = 90;
    Build(R"({"position": [0, 1, 10], "rotation": [0, 90, 0], "scale": 0.01, "components": {
        "Rect": {"size": [200, 100]}, "Canvas": {"space": "World"}, "Image": {}, "Blocker": {}}})");
    RunFrames(1);
    // With a 90 degree view, ten units away, half the height of 480 pixels spans ten units, so one
    // unit is 48 pixels. The canvas measures 2 by 1 units and its middle is one unit up, at 528.
    // Its own turn of 90 degrees would show it edge-on if it did not face the camera.
    EXPECT_THAT(DrawnBounds(), IsRect(222, 504, 96, 48));
    // This is the middle of the canvas, yet even with a Blocker it does not catch the pointer.
    EXPECT_FALSE(Pointer::ObjectAt({270, 528}));
    camera.Rotate({0, 180, 0});
    EXPECT_EQ(DrawnBounds(), Rect());
}

TEST_F(DrawingTest, AWorldCanvasBelongsToThePictureOnScreen) {
    SceneObject& main = Build(R"({"tag": "MainCamera"})");
    main.AddComponent<Camera>().fieldOfView = 90;
    Build(R"({"position": [0, 1, 10], "scale": 0.01, "components": {
        "Rect": {"size": [200, 100]}, "Canvas": {"space": "World"}, "Image": {}}})");
    // A second camera, drawn later, looking away from the canvas.
    Camera& above = Build(R"({"position": [0, 400, 0], "rotation": [0, 180, 0]})").AddComponent<Camera>();
    above.depth = 1;
    // A camera that clears colour or sky wipes out the main camera's picture, and the canvas has
    // to go with it. One that clears only depth leaves both.
    const std::pair<CameraClear, bool> cases[] = {
        {CameraClear::Color, false}, {CameraClear::Sky, false}, {CameraClear::Depth, true}};
    for (const auto& [clear, shown] : cases) {
        above.clear = clear;
        RunFrames(1);
        EXPECT_EQ(DrawnBounds() != Rect(), shown) << EnumName(clear);
    }
    above.SetEnabled(false);
    RunFrames(1);
    EXPECT_NE(DrawnBounds(), Rect()) << "the main camera's picture is back";
}

TEST_F(DrawingTest, ImmediateDrawingCountsFromTheTopAndLastsOneFrame) {
    Subscription drawing = Gui::Drawing().Add([] {
        Gui::DrawSprite({10, 20, 64, 64}, Assets::Load<Sprite>("Sprites/UI/Ring"));
    });
    RunFrames(1);
    // Measured from the top, the sprite's lower edge is at 960 - 20 - 64 = 876.
    EXPECT_THAT(DrawnBounds(), IsRect(10, 876, 64, 64));
    drawing.Cancel();
    RunFrames(1);
    EXPECT_EQ(DrawnBounds(), Rect());
}

TEST_F(DrawingTest, BrokenSpritesAndFontsAreAssetErrors) {
    WriteAsset("Sprites/Noise.svg", "not a picture");
    // The picture itself is well formed, so it is the slice value with its three numbers that must
    // be refused.
    WriteAsset("Sprites/Sliced.svg", R"(<svg width="8" height="8" data-slice="1 2 3"></svg>)");
    WriteAsset("Fonts/Noise.otf", "not a font");
    EXPECT_THROW(Assets::Load<Sprite>("Sprites/Noise"), AssetError);
    EXPECT_THROW(Assets::Load<Sprite>("Sprites/Sliced"), AssetError);
    EXPECT_THROW(Assets::Load<Font>("Fonts/Noise"), AssetError);
}

TEST_F(DrawingTest, EveryKitTemplateLoadsAndTheGalleryLabelsFit) {
    Show(R"({"template": "Templates/Gallery/Widgets"})");
    // The templates go under the gallery's canvas, so the check below covers their labels as well.
    for (const std::string& path : Assets::List("Templates/UI")) Instantiate(Template::Load(path), m_canvas);
    RunFrames(2);
    for (const Ref<Text> text : m_canvas->GetComponentsInChildren<Text>()) EXPECT_TRUE(text->Fits()) << text->Path();
    EXPECT_GT(DrawnBounds().width, 0);
}

}  // namespace
}  // namespace tests
