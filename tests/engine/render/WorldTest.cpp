/*
 * Checks that different ways of asking about the world give the same answer. Camera rays,
 * projected points and matrices must agree with each other, also when the picture is lifted over a
 * covered edge. Terrain heights are compared with the triangles drawn, a trail's length with the
 * time it covers, and broken images with the errors they should raise. Each test builds its own
 * objects and shares no state through the fixture.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/DrawList.h"
#include "engine/render/drawables/TrailRenderer.h"
#include "engine/render/world/Terrain.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using tests::IsNear;

using WorldTest = tests::EngineTest;

TEST_F(WorldTest, ACamerasRaysPointsAndMatricesAgree) {
    Camera& camera = *Build(R"({"position": [3, 4, 5], "rotation": [20, 70, 10], "components": {"Camera": {}}})")
                          .GetComponent<Camera>();
    const Vec2 pixel(100, 700);
    // An empty size means perspective, a value means orthographic, so both projections go through
    // the same round trip.
    for (const std::optional<float> orthographicSize : {std::optional<float>(), std::optional(5.0f)}) {
        camera.orthographicSize = orthographicSize;
        const Vec3 point = camera.ScreenPointToRay(pixel).PointAt(30);
        EXPECT_THAT(Vec2(camera.WorldToScreenPoint(point)), IsNear(pixel, 0.05f));
        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
        // Dividing by w gives -1..1, which is moved to 0..1 and then scaled to pixels.
        EXPECT_THAT((Vec2(clip) / clip.w * 0.5f + 0.5f) * camera.PixelSize(), IsNear(pixel, 0.05f));
    }
    // A point two units behind the camera must report a negative depth, or callers could not tell
    // it from one in front.
    EXPECT_LT(camera.WorldToViewportPoint(camera.Object().TransformPoint({1, 0, -2})).z, 0);
}

TEST_F(WorldTest, ACameraThatRisesOverCoverLiftsItsWholePictureByTheCoveredBottomEdge) {
    Screen::SetSafeInsets(30, 20);
    Camera& camera = *Build(R"({"position": [3, 4, 5], "rotation": [20, 70, 10], "components": {"Camera": {}}})")
                          .GetComponent<Camera>();
    const Vec3 point = camera.Object().TransformPoint({2, -1, 20});
    for (const std::optional<float> orthographicSize : {std::optional<float>(), std::optional(5.0f)}) {
        camera.orthographicSize = orthographicSize;
        camera.risesOverCover = false;
        // Taken while nothing is covered, as the place from which each lift is measured.
        const Vec2 resting(camera.WorldToScreenPoint(point));
        camera.risesOverCover = true;
        // Covered at the bottom, at the top, and both.
        for (const auto& [covered, lift] :
             {std::pair{Vec2(0, 75), 75.0f}, {Vec2(60, 0), 0.0f}, {Vec2(60, 75), 75.0f}}) {
            SCOPED_TRACE(Format("covered {0} at the top, {1} at the bottom", covered.x, covered.y));
            Screen::SetCoveredInsets(covered.x, covered.y);
            const Vec2 lifted(camera.WorldToScreenPoint(point));
            EXPECT_THAT(lifted, IsNear(resting + Vec2(0, lift), 0.05f));
            // What is drawn there is what a touch there reaches.
            const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
            EXPECT_THAT((Vec2(clip) / clip.w * 0.5f + 0.5f) * camera.PixelSize(), IsNear(lifted, 0.05f));
            const Ray touch = camera.ScreenPointToRay(lifted);
            // Going along the touch ray as far as the point is from its origin must lead back to
            // the point itself.
            EXPECT_THAT(touch.PointAt(glm::distance(touch.origin, point)), IsNear(point, 0.01f));
        }
        Screen::SetCoveredInsets(0, 0);
        EXPECT_THAT(Vec2(camera.WorldToScreenPoint(point)), IsNear(resting, 0.05f)) << "it settles back";
    }
}

TEST_F(WorldTest, TheSampledHeightIsThatOfTheDrawnGroundAndRoadsAreLevel) {
    Terrain& terrain = *Build(R"({"position": [10, 2, 0], "components": {"Terrain": {"size": 100,
        "areas": [{"path": [[-30, -21], [30, 17]], "height": 1, "color": "#000000"}]}}})")
                            .GetComponent<Terrain>();
    // The world point is (0, 1) in the terrain's own x and z, about 2.5 units beside the middle of
    // the path. The ground there is still level: 2 from the object plus 1 from the area. The 50
    // passed as y has no influence.
    EXPECT_NEAR(terrain.SampleHeight({10, 50, 1}), 3, 1e-4f);
    EXPECT_TRUE(std::isfinite(terrain.SampleHeight({1e6f, 0, -1e6f})));

    DrawList list;
    terrain.Draw(list);
    ASSERT_FALSE(list.Items().empty());
    for (const DrawList::Item& item : list.Items()) {
        for (std::size_t i = 0; i < item.mesh->indices.size(); i += 3) {
            // Vertices are relative to the terrain, which is neither turned nor scaled, so adding
            // its position is enough. The centre of a triangle is where a sampler that splits its
            // cells along the other diagonal would differ.
            Vec3 centre = terrain.Object().Position();
            for (const int corner : {0, 1, 2})
                centre += item.mesh->vertices[item.mesh->indices[i + corner]].position / 3.0f;
            ASSERT_NEAR(terrain.SampleHeight(centre), centre.y, 1e-3f);
        }
    }
}

TEST_F(WorldTest, ATrailCoversItsTimeAndFadesAtRest) {
    SceneObject& rocket = Build(R"({"components": {"TrailRenderer": {"time": 0.5}}})");
    const auto drawnLength = [&] {
        DrawList list;
        list.Begin({0, 0, -10}, kIdentity);
        rocket.GetComponent<TrailRenderer>()->Draw(list);
        return list.Items().empty() ? 0 : list.Items()[0].bounds.Size().x;
    };
    for (int frame = 0; frame < 60; ++frame) {
        rocket.Translate(kRight);
        RunFrames(1);
    }
    // Frames last 1/48 second, so half a second spans 24 of them at one unit each. Running 60
    // frames first makes sure that the oldest part has already expired.
    EXPECT_NEAR(drawnLength(), 24, 1.5f);
    RunFor(0.6f);
    EXPECT_EQ(drawnLength(), 0);
}

TEST_F(WorldTest, AnUndecodableImageIsReported) {
    const std::string png = Bitmap::Blank(40, 30).EncodePng();
    EXPECT_EQ(Texture::FromBytes(png)->Size(), Vec2(40, 30));
    // Nothing, something that is no image, and a PNG cut off just after its 33 bytes of signature
    // and header, so that its size is readable but its pixels are not.
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 40)})
        EXPECT_FALSE(Texture::FromBytes(bytes));
    EXPECT_EQ(CountLogged("cannot be decoded"), 3);

    WriteAsset("Sprites/Broken.svg", "<svg");
    // Raw bytes give an empty result and a log entry, whereas loading by asset name throws.
    EXPECT_THROW(Assets::Load<Texture>("Sprites/Broken"), AssetError);
}

}  // namespace
}  // namespace engine
