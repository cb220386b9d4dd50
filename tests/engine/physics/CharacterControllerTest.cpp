/*
 * Moves a character capsule by hand and checks where it ends up on terrain, at walls, and on steps
 * and slopes. Figure builds the character, and Walk splits a way into many small moves and returns
 * the final position. No frames are run, so Move alone has to carry the figure and see the
 * colliders just built.
 */
#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace tests {
namespace {

class CharacterControllerTest : public PhysicsTest {
protected:
    static CharacterController& Figure(Vec3 position) {
        // The child box reaches 0.8 forward, past the capsule's 0.4, so the stopping distances
        // below hold only if the figure's own child does not block it.
        SceneObject& figure = Build(R"({
            "components": {"CharacterController": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}},
            "children": [{"position": [0, 1, 0.3], "components": {"BoxCollider": {}}}]})");
        figure.SetPosition(position);
        return *figure.GetComponent<CharacterController>();
    }

    static Vec3 Walk(CharacterController& figure, Vec3 way) {
        constexpr int kFrames = 100;
        for (int frame = 0; frame < kFrames; ++frame) figure.Move(way / float{kFrames} - kUp * 0.2f);
        return figure.Object().Position();
    }
};

TEST_F(CharacterControllerTest, LandsHoweverFastItFallsAndStaysGrounded) {
    Build(R"({"components": {"Terrain": {"roughness": 0}, "TerrainCollider": {}}})");
    CharacterController& figure = Figure({1, 10, 2});
    figure.Move({0, -1, 0});
    EXPECT_FALSE(figure.IsGrounded());
    // One move of 500 must be swept: it starts at height 9 and would otherwise end far below the
    // ground.
    figure.Move({0, -500, 0});
    EXPECT_THAT(figure.Object().Position(), IsNear(Vec3(1, 0, 2), 0.02f));
    figure.Move(kZero);
    EXPECT_TRUE(figure.IsGrounded());
    EXPECT_THAT(Walk(figure, {12, 0, 7}), IsNear(Vec3(13, 0, 9), 0.05f));
}

TEST_F(CharacterControllerTest, SlidesAlongWallsAndClimbsOnlyLowStepsAndGentleSlopes) {
    Floor();
    Block({0, 1, 3}, {8, 2, 0.1f});
    // The wall's near face is at z 2.95; less the radius of 0.4 that gives 2.55, while the
    // sideways 2 is kept in full.
    EXPECT_THAT(Walk(Figure(kZero), {2, 0, 6}), IsNear(Vec3(2, 0, 2.55f), 0.05f));

    Block({20, 0, 6}, {4, 0.5f, 6});
    EXPECT_THAT(Walk(Figure({20, 0, 0}), {0, 0, 6}), IsNear(Vec3(20, 0.25f, 6), 0.05f));
    // This top is at 0.5, not 0.25 as before, so the figure stops a radius short of the edge: 3 -
    // 0.4 = 2.6.
    Block({30, 0, 6}, {4, 1, 6});
    EXPECT_THAT(Walk(Figure({30, 0, 0}), {0, 0, 6}), IsNear(Vec3(30, 0, 2.6f), 0.05f));

    Block({40, 0, 3}, {4, 0.1f, 20}).Object().SetEulerAngles({-30, 0, 0});
    // Three units past the pivot the slope has risen 3 * tan 30 = 1.73. Half the slab's thickness
    // adds 0.06, and the round foot touching uphill of its centre adds another 0.06.
    EXPECT_THAT(Walk(Figure({40, 0, 0}), {0, 0, 6}), IsNear(Vec3(40, 1.85f, 6), 0.1f));
    Block({50, 0, 3}, {4, 0.1f, 20}).Object().SetEulerAngles({-60, 0, 0});
    EXPECT_LT(Walk(Figure({50, 0, 0}), {0, 0, 6}).y, 0.1f);
}

}  // namespace
}  // namespace tests
