/*
 * Renders small scenes into a 100 by 100 bitmap and compares single pixels with colours worked out
 * by hand. A test builds its scene from JSON, calls Draw to capture a frame into the fixture's
 * picture, then reads it back with At, by pixel or by world position. At sees the last capture, so
 * a change to the scene needs another Draw before it shows. The world form also needs a main
 * camera.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/drawables/MeshRenderer.h"
#include "engine/window/Display.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using tests::IsNear;

constexpr Vec3 kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class PictureTest : public tests::EngineTest {
protected:
    PictureTest() { m_settings.screenWidth = m_settings.screenHeight = 100; }

    void Draw() { m_picture = PerRun<Display>::Get().Capture(); }
    /// From the lower left.
    Vec3 At(int x, int y) const { return m_picture.At(x, m_picture.height - 1 - y).Rgb(); }
    // Projects through the main camera as it stands now, so moving the camera without a new Draw
    // reads the wrong pixel.
    Vec3 At(Vec3 world) const {
        const glm::ivec3 pixel = Camera::Main()->WorldToScreenPoint(world);
        return At(pixel.x, pixel.y);
    }

    static Camera& AddCamera() {
        return *Build(R"({"tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {"clear": "Color"}}})")
                    .GetComponent<Camera>();
    }

    // The box reaches one unit to each side of its position. It glows by itself, so scenes without
    // a light still show its plain colour.
    static MeshRenderer& AddGlowingBox(Vec3 position, Vec3 color) {
        MeshRenderer& box = *Build(R"({"components": {"MeshRenderer": {"model": {"box": 2, "emissive": 1}}}})")
                                 .GetComponent<MeshRenderer>();
        box.Object().SetPosition(position);
        box.color = {color.r, color.g, color.b};
        return box;
    }

    Bitmap m_picture;
};

TEST_F(PictureTest, CamerasDrawTheirLayersInDepthOrder) {
    AddCamera().cullingMask = LayerMask::Only(0);
    AddGlowingBox({2, 2, 0}, kRed);
    // Both boxes lie on one line of sight from the camera at z = -10: 2/10 equals 3/15. They land
    // on the same pixel, and only the layer mask keeps green out of the first picture.
    AddGlowingBox({3, 3, 5}, kGreen).Object().SetLayer(3);
    Draw();
    EXPECT_THAT(At({2, 2, 0}), IsNear(kRed, 0.02f));
    EXPECT_THAT(At({2, -2, 0}), IsNear(kZero, 0.02f));

    Camera& over = AddCamera();
    over.cullingMask = LayerMask::Only(3);
    // Clearing depth alone keeps the first camera's colours but forgets its distances, so the
    // green box covers the red one although it is farther away.
    over.clear = CameraClear::Depth;
    over.depth = 1;
    Draw();
    EXPECT_THAT(At({2, 2, 0}), IsNear(kGreen, 0.02f));
}

TEST_F(PictureTest, TransparentThingsBlendFromBackToFrontUnlessQueued) {
    AddCamera();
    AddGlowingBox({0, 0, 0}, kRed).color.a = 0.5f;
    MeshRenderer& far = AddGlowingBox({0, 0, 4}, kBlue);
    far.color.a = 0.5f;
    Draw();
    // Blue is behind and blends first: black becomes (0, 0, 0.5), then half red over it gives
    // (0.5, 0, 0.25).
    EXPECT_THAT(At(50, 50), IsNear(Vec3(0.5f, 0, 0.25f), 0.02f));
    // A later queue outranks distance. Red now blends first and blue halves it, giving (0.25, 0,
    // 0.5).
    far.SharedMaterial().renderQueue = Material::kTransparentQueue + 1;
    Draw();
    EXPECT_THAT(At(50, 50), IsNear(Vec3(0.25f, 0, 0.5f), 0.02f));
}

TEST_F(PictureTest, AShadowFollowsItsCasterAlsoAfterStandingStill) {
    Build(R"({"children": [
        {"tag": "MainCamera", "position": [0, 20, 0], "rotation": [90, 0, 0], "components": {"Camera": {}}},
        {"rotation": [45, 90, 0], "components": {"Light": {}}},
        {"components": {"MeshRenderer": {"model": {"box": [40, 0.1, 40]}}}}]})");
    SceneObject& caster = AddGlowingBox({-4, 4, 0}, kRed).Object();
    // The light falls at 45 degrees towards +x, so a caster at (-4, 4, z) shades the ground at (0,
    // 0, z). The point (8, 0, 8) stays lit and serves as the measure.
    const auto isShaded = [&](float z) { return At({0, 0, z}).r < At({8, 0, 8}).r - 0.15f; };
    for (const float z : {0.0f, 5.0f, -5.0f}) {
        caster.SetPosition({-4, 4, z});
        for (int frame = 0; frame < 4; ++frame) {
            // The camera's move has the shadows of whatever stands still drawn anew, and kept.
            Camera::Main()->Object().SetPosition({0, frame == 1 ? 45 : 20, 0});
            Draw();
            for (const float probe : {0.0f, 5.0f, -5.0f}) EXPECT_EQ(isShaded(probe), probe == z) << z << " " << frame;
        }
    }
}

TEST_F(PictureTest, OverlaysShowTargetsAndUpdatedTexturesUprightAndClipped) {
    const Asset<Texture> target = AddCamera().targetTexture = Texture::CreateRenderTarget(64, 64);
    AddGlowingBox({0, 3, 0}, kRed);
    const Asset<Texture> dot = Texture::Create(1, 1);
    // The callbacks run at each Draw and hold the textures by reference, so those must live until
    // the last one. Console is added before Ui and must still end up on top.
    Overlay::At(OverlayLayer::Console).Add([&](Batch2D& batch) {
        batch.PushClip({0, 0, 20, 20});
        batch.AddRect({0, 0, 100, 100}, kWhite, {dot.get()});
        batch.PopClip();
    });
    Overlay::At(OverlayLayer::Ui).Add([&](Batch2D& batch) {
        batch.AddRect({0, 0, 100, 100}, Color::Hex(0x0000FF));
        batch.AddRect({0, 0, 100, 100}, kWhite, {target.get()});
    });
    Draw();
    EXPECT_THAT(At(50, 76), IsNear(kRed, 0.02f));
    // The dot has no content yet and the target is empty here, so the blue rectangle shows through
    // both.
    EXPECT_THAT(At(10, 10), IsNear(kBlue, 0.02f));

    dot->Update(0, 0, 1, 1, std::array<std::uint8_t, 4>{0, 255, 0, 255});
    Screen::SetSize(120, 140);
    Draw();
    EXPECT_THAT(At(10, 10), IsNear(kGreen, 0.02f));
    // This point is above the 20 pixel clip but inside the dot's rectangle, so only the clip keeps
    // green away.
    EXPECT_THAT(At(10, 30), IsNear(kBlue, 0.02f));
}

TEST_F(PictureTest, AStaticBatchDrawsTheSamePictureInOneDraw) {
    AddCamera();
    // The parent's offset and the mirrored wedge are there to catch a batch that loses a transform
    // or turns mirrored faces inside out.
    SceneObject& scenery = Build(R"({"position": [1, 0, 0], "components": {"StaticBatch": {}}, "children": [
        {"position": [2, 0, 0], "components": {"MeshRenderer": {"model": {"box": 1}, "color": "#FF0000"}}},
        {"position": [2, 3, 0], "scale": [-1, 1, 1], "components": {"MeshRenderer": {"model": {"wedge": 2}}}}]})");
    // Counted before any frame has run, while the two children are still drawn one by one.
    const int drawsApart = PerRun<Display>::Get().GetGraphics().DrawFrame().draws;
    Draw();
    const Vec3 box = At(scenery.Child(0).Position()), wedge = At(scenery.Child(1).Position());

    RunFrames(1);
    EXPECT_EQ(PerRun<Display>::Get().GetGraphics().DrawFrame().draws, drawsApart - 1);
    Draw();
    EXPECT_THAT(At(scenery.Child(0).Position()), IsNear(box, 0.02f));
    EXPECT_THAT(At(scenery.Child(1).Position()), IsNear(wedge, 0.02f));
}

TEST_F(PictureTest, ABumpMapTurnsASurfaceTowardsTheSunOrAway) {
    AddCamera();
    Build(R"({"rotation": [60, 0, 0], "components": {"Light": {}}})");
    Material& wall = Build(R"({"components": {"MeshRenderer": {"model": {"box": 4}}}})")
                         .GetComponent<MeshRenderer>()
                         ->SharedMaterial();
    const auto brightnessWith = [&](std::uint8_t upwards) {
        // Channels map from 0..255 to -1..1, so 220 gives about 0.73 and 36 about -0.72: the
        // normal leans some 45 degrees up or down. The sun comes from above at 60 degrees, so the
        // first faces it and the second turns away.
        wall.SetTexture("_BumpMap", Texture::FromBitmap({1, 1, PixelFormat::Rgba, {128, upwards, 220, 255}}));
        Draw();
        return At(50, 50).r;
    };
    EXPECT_GT(brightnessWith(220), brightnessWith(36) + 0.1f);
}

}  // namespace
}  // namespace engine
