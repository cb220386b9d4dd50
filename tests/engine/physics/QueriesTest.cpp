/*
 * Checks rays, sphere casts and overlaps against known geometry. Most tests work out by hand where
 * a surface must lie and compare the hit with it, and the terrain test compares with the ground's
 * own sampled height. No test here runs a frame or a step between a change and the query after it,
 * so queries have to pick up new, moved, disabled and destroyed colliders by themselves.
 */
#include "engine/render/world/Terrain.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class QueriesTest : public PhysicsTest {};

TEST_F(QueriesTest, EveryKindOfColliderIsHitOnItsScaledSurface) {
    const std::string model = R"("MeshRenderer": {"model": {"parts": [{"box": [2, 2, 4], "at": [0, 0, 1]}]}}, )";
    // Each number is the near surface's z relative to the object, after the scale of 2. The first
    // box has its near side at 1 - 1.5 = -0.5, so -1. With a model, an empty collider takes its
    // size from the mesh: the part reaches from -1 to 3 in z, which gives -2.
    const std::vector<std::pair<std::string, float>> nearSides{
        {R"("BoxCollider": {"size": [1, 1, 3], "center": [0, 0, 1]})", -1},
        {R"("SphereCollider": {"radius": 2})", -4},
        {R"("CapsuleCollider": {"radius": 0.5, "height": 4})", -1},
        {R"("CapsuleCollider": {"radius": 0.5, "height": 4, "direction": "Z"})", -4},
        {R"("CharacterController": {"radius": 0.25, "height": 2})", -0.5f},
        {R"("BoxCollider": {})", -1},
        {model + R"("BoxCollider": {})", -2},
        {model + R"("SphereCollider": {})", -2},
        {model + R"("MeshCollider": {})", -2},
        {model + R"("MeshCollider": {"convex": true})", -2},
    };
    for (const auto& [components, nearSide] : nearSides) {
        SCOPED_TRACE(components);
        SceneObject& object = Build(R"({"position": [0, 0, 900], "scale": 2, "components": {)" + components + "}}");

        // The direction has length 5 on purpose; the hit point must not depend on that length.
        const auto ray = Physics::Raycast({kZero, kForward * 5.0f});
        ASSERT_TRUE(ray);
        EXPECT_THAT(ray->point, IsNear(Vec3(0, 0, 900 + nearSide), 0.02f));
        EXPECT_THAT(ray->normal, IsNear(-kForward, 0.05f));
        const auto sphere = Physics::SphereCast({kZero, kForward}, 3);
        ASSERT_TRUE(sphere);
        // The cast reports how far the sphere's centre travels, which is the surface distance less
        // the radius of 3.
        EXPECT_NEAR(sphere->distance, 897 + nearSide, 0.05f);
        // The centre is 1 in front of the surface, so a radius of 1.1 touches and 0.9 does not.
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 899 + nearSide}, 1.1f).size(), 1u);
        EXPECT_THAT(Physics::OverlapSphere({0, 0, 899 + nearSide}, 0.9f), IsEmpty());
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 900}, 15).size(), 1u);
        EXPECT_FALSE(Physics::Raycast({kZero, kForward}, 899.9f + nearSide));
        DestroyImmediate(object);
    }
}

TEST_F(QueriesTest, TheTerrainColliderIsTheDrawnGround) {
    const Ref<Terrain> terrain =
        Build(R"({"position": [7, 2, -3], "components": {"Terrain": {"roughness": 9}, "TerrainCollider": {}}})")
            .GetComponent<Terrain>();
    for (const Ray& ray : {Ray{{11, 90, 23}, -kUp}, Ray{{-83.5f, 90, 140.2f}, -kUp}, Ray{{0, 30, 0}, {1, -0.2f, 3}},
                           Ray{{0, 20, 0}, kForward}, Ray{{7, 90, -3}, -kUp}}) {
        const auto hit = Physics::Raycast(ray);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, terrain->SampleHeight(hit->point), 0.01f);
        EXPECT_GT(hit->normal.y, 0);
        const auto sphere = Physics::SphereCast(ray, 2);
        ASSERT_TRUE(sphere);
        // Once the centre is 2 short of the ray's hit, the sphere already reaches that point, so
        // it must stop there or sooner. The 1.9 leaves 0.1 for inaccuracy.
        EXPECT_LT(sphere->distance, hit->distance - 1.9f);
    }
}

TEST_F(QueriesTest, ChangesAreSeenInTheSameFrame) {
    const auto distance = [] {
        // A miss becomes -1, which no real hit can give.
        return Physics::Raycast({kZero, kForward}).value_or(RaycastHit{.distance = -1}).distance;
    };
    SceneObject& parent = SceneObject::Create("Parent");
    BoxCollider& box = Block({0, 0, 10}, kOne, parent);
    EXPECT_FLOAT_EQ(distance(), 9.5f);
    // The box moves along with its parent, from 10 to 15, so its near face is at 14.5. Scaled by 4
    // it reaches 2 towards the ray, hence 13 next.
    parent.SetPosition({0, 0, 5});
    EXPECT_FLOAT_EQ(distance(), 14.5f);
    box.Object().SetLocalScale(Vec3(4));
    EXPECT_FLOAT_EQ(distance(), 13);
    // A collider that gains a body must follow that body: centre at 6, half size 2, so 4.
    box.Object().AddComponent<Rigidbody>().Object().SetPosition({0, 0, 6});
    EXPECT_FLOAT_EQ(distance(), 4);
    box.SetEnabled(false);
    EXPECT_EQ(distance(), -1);
    box.SetEnabled(true);
    EXPECT_FLOAT_EQ(distance(), 4);
    parent.SetActive(false);
    EXPECT_EQ(distance(), -1);
}

TEST_F(QueriesTest, EachColliderOfABodyIsReportedAsItselfNearestFirst) {
    Rigidbody& body = Crate({0, 0, 9});
    BoxCollider& front = Block({0, 0, 3}, kOne, body.Object());
    const std::vector<RaycastHit> hits = Physics::RaycastAll({kZero, kForward});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider.Get(), &front);
    // The collider is the child's, but the transform is that of the body it belongs to.
    EXPECT_EQ(hits[0].HitTransform().Get(), &body.Object());
    EXPECT_EQ(hits[1].collider, body.GetComponent<Collider>());
}

TEST_F(QueriesTest, LayersAndTriggersFilter) {
    const Ref<Collider> hidden = Block({0, 0, 2});
    hidden->Object().SetLayer(kIgnoreRaycastLayer);
    const Ref<Collider> trigger = Block({0, 0, 4});
    trigger->SetTrigger(true);
    const Ref<Collider> wall = Block({0, 0, 6});

    EXPECT_EQ(Physics::Raycast({})->collider, trigger);
    // An empty mask argument lets every layer through, including the one that the default ray mask
    // leaves out.
    EXPECT_EQ(Physics::Raycast({}, 10, {})->collider, hidden);
    EXPECT_EQ(Physics::Raycast({}, 10, Physics::kDefaultRayMask, Triggers::Ignore)->collider, wall);
    EXPECT_THAT(Physics::OverlapSphere(kZero, 10), UnorderedElementsAre(hidden, trigger, wall));
    EXPECT_THAT(Physics::OverlapSphere(kZero, 10, LayerMask::Only(kIgnoreRaycastLayer)), ElementsAre(hidden));
    // A ray without direction hits nothing, although it starts among these colliders.
    EXPECT_FALSE(Physics::Raycast({kZero, kZero}));
}

TEST_F(QueriesTest, OnlyTheAllHitSphereCastReportsWhatItStartsIn) {
    Build(R"({"position": [0, 0.3, 0], "components": {"CapsuleCollider": {"radius": 0.5, "height": 2}}})");
    Block({0, 0, 0.2f});
    const Ref<Collider> beyond = Block({0, 0, 5});

    // The capsule and the first block both contain the origin, and rays leave such colliders out.
    // The single sphere cast does too.
    EXPECT_EQ(Physics::RaycastAll({}).size(), 1u);
    EXPECT_EQ(Physics::SphereCast({}, 1)->collider, beyond);
    const std::vector<RaycastHit> hits = Physics::SphereCastAll({}, 1);
    ASSERT_EQ(hits.size(), 3u);
    // Colliders that the sphere already touches come first, at distance 0; the second entry is
    // still one of them.
    EXPECT_EQ(hits[1].distance, 0);
    EXPECT_EQ(hits[2].collider, beyond);
}

}  // namespace
}  // namespace tests
