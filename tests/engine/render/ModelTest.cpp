/*
 * Builds models from short JSON descriptions and checks the resulting mesh, its colours, its error
 * messages and its binding to bones. Make turns the text straight into a model, so a faulty
 * description throws from that call. Descriptions that include another model first need that file
 * written through WriteAsset. The last test puts a model on a skinned renderer and moves a bone.
 */
#include "engine/render/drawables/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using tests::IsNear;

using ModelTest = tests::EngineTest;

Asset<Model> Make(std::string_view json) {
    return FromValue<Asset<Model>>(ParseJson(json));
}

/// Right only for a closed mesh whose faces all look outwards. It is measured from a point that lies in no face.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position - Vec3(3.1f, 4.3f, 5.7f); };
        // Each triangle forms a tetrahedron with the chosen point, and its signed volume is added.
        // On a closed mesh the parts outside cancel. A missing or flipped face changes the sum,
        // which would go unnoticed if the point lay in that face's plane and its share were zero.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, EveryShapeIsAClosedSolidOfItsSize) {
    struct Case {
        const char* json;
        float volume;
        Vec3 min, max;
    };
    // The bevelled box is an inner cube of 1, six slabs of 0.5, twelve edge prisms of 0.125 and
    // eight corners of 1/48: 17/3. The capsule's 4 is its full height, so a cylinder of 2 and one
    // sphere give 10/3 pi. The torus has a six-sided tube: area 2.598 times the path 4 pi is
    // 32.65, and its half height is 0.866. Mirroring doubles the last box before or after the
    // threefold repeat, so six in all.
    const Case cases[] = {
        {R"({"box": [2, 4, 6], "base": true})", 48, {-1, 0, -3}, {1, 4, 3}},
        {R"({"box": 2, "bevel": 0.5})", 17.0f / 3, Vec3(-1), Vec3(1)},
        {R"({"box": [2, 2, 3], "axis": "z", "base": true, "taper": 0})", 4, {-1, -1, 0}, {1, 1, 3}},
        {R"({"wedge": 2})", 4, Vec3(-1), Vec3(1)},
        {R"({"cylinder": [1, 4], "axis": "x", "sides": 64})", 4 * kPi, {-2, -1, -1}, {2, 1, 1}},
        {R"({"cone": [1, 3], "sides": 64})", kPi, {-1, -1.5f, -1}, {1, 1.5f, 1}},
        {R"({"sphere": [1, 2, 3], "sides": 64})", 8 * kPi, {-1, -2, -3}, {1, 2, 3}},
        {R"({"dome": 1, "sides": 64})", 2 * kPi / 3, {-1, 0, -1}, Vec3(1)},
        {R"({"capsule": [1, 4], "sides": 64})", 10 * kPi / 3, {-1, -2, -1}, {1, 2, 1}},
        {R"({"torus": [2, 1], "sides": 64})", 32.65f, {-3, -0.866f, -3}, {3, 0.866f, 3}},
        {R"({"lathe": [[1, 2], [1, 0]], "sides": 64})", 2 * kPi, {-1, 0, -1}, {1, 2, 1}},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [3, 1], [3, 0]], "axis": "x"})",
         4,
         {-0.5f, 0, 0},
         {0.5f, 2, 3}},
        {R"({"rod": [[0, 0, 0], [0, 0, 2]], "radius": 1, "sides": 64})", 2 * kPi, {-1, -1, 0}, {1, 1, 2}},
        {R"({"box": 1, "at": [2, 0, 0], "mirror": "x", "repeat": {"count": 3, "step": [0, 2, 0]}})",
         6,
         {-2.5f, -0.5f, -0.5f},
         {2.5f, 4.5f, 0.5f}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.json);
        const Asset<Model> model = Make(each.json);
        // One per cent covers the round shapes, which 64 flat sides leave slightly short of the
        // exact volume.
        EXPECT_NEAR(Volume(model->GetMesh()), each.volume, each.volume * 0.01f);
        EXPECT_THAT(model->GetMesh().bounds.min, IsNear(each.min, 0.02f));
        EXPECT_THAT(model->GetMesh().bounds.max, IsNear(each.max, 0.02f));
    }
}

TEST_F(ModelTest, ReplacedColorsReachIncludedModelsAndTheShadesMadeFromThem) {
    WriteAsset("Models/Flag.json", R"({"colors": {"team": "#800000", "trim": "team*0.5"}, "box": 1, "color": "trim"})");
    const Asset<Model> model = Make(R"({"model": "Models/Flag", "shade": 0})");
    // The trim is half of team: 0x80 is 128, so red is 64. Shade 0 keeps the vertex colours
    // exactly as computed.
    EXPECT_EQ(model->GetMesh().vertices[0].color, PackedColor(64, 0, 0, 255));
    // Only team is replaced, yet the included model's trim must be worked out again: 0xC8 is 200,
    // so blue is 100.
    EXPECT_EQ(model->Recolored({{"team", "#0000C8"}})->GetMesh().vertices[0].color, PackedColor(0, 0, 100, 255));
}

TEST_F(ModelTest, FaultsAreLoadErrorsThatSayWhere) {
    // The file includes itself, so loading must detect the loop instead of recursing, and the
    // message must name the file.
    WriteAsset("Models/Loop.json", R"({"model": "Models/Loop"})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"parts": [{"box": 1, "color": "plaid"}]})", "no such colour"},
        {R"({"box": 1, "color": "a", "colors": {"a": "a*2"}})", "defined by itself"},
        {R"({"box": 1, "sphere": 1})", "exactly one shape"},
        {R"({"extrude": [[0, 0], [1, 1]]})", "too few points"},
        {R"({"box": 1, "mirror": "w"})", "axes are named"},
        {R"({"model": "Models/Loop"})", "Models/Loop.json"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { Make(each.first); }, ThrowsMessage<AssetError>(HasSubstr(each.second)));
}

TEST_F(ModelTest, EveryPackagedModelBuilds) {
    for (const std::string& path : Assets::List("Models")) {
        // The path is printed on failure, since one loop covers every model found in the folder.
        EXPECT_GT(Assets::Load<Model>(path)->GetMesh().TriangleCount(), 0) << path;
    }
}

TEST_F(ModelTest, MirroredPartsFollowTheBoneOfTheOtherSide) {
    SceneObject& body = Build(R"({
        "components": {"SkinnedMeshRenderer": {"model": {"box": 1, "bone": "LeftArm", "mirror": "x"}}},
        "children": [{"name": "LeftArm", "position": [-2, 0, 0]}, {"name": "RightArm", "position": [2, 0, 0]}]})");
    const Ref<SkinnedMeshRenderer> skin = body.GetComponent<SkinnedMeshRenderer>();
    // The single box is bound to the left arm, and its mirrored copy to the right one at x 2. With
    // a half size of 0.5, only that copy can reach 2.5.
    EXPECT_THAT(skin->WorldBounds().max, IsNear(Vec3(2.5f, 0.5f, 0.5f), 1e-4f));
    body.FindChild("RightArm")->SetPosition({2, 7, 0});
    // No frame runs after the move, so the bounds have to be worked out from the bones' present
    // places.
    EXPECT_THAT(skin->WorldBounds().max, IsNear(Vec3(2.5f, 7.5f, 0.5f), 1e-4f));

    Build(R"({"components": {"SkinnedMeshRenderer": {"model": {"box": 1, "bone": "Tail"}}}})");
    RunFrames(1);
    // A bone that does not exist is reported as one error while the frame runs; building the
    // object does not throw.
    EXPECT_EQ(TakeErrors(), 1);
}

}  // namespace
}  // namespace engine
