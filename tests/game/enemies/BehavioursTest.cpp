/*
 * Checks single behaviours of enemies, effects, hazards and weapons, mostly in tiny scenes of
 * their own and in a full battle where they need one. The tests build the objects, let game time
 * pass and then read positions, states or the survival of an object. References that read as false
 * once their object is destroyed tell whether something has removed itself. Behaviours with an
 * element of chance are sampled over a long run and held to limits.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/drawables/Renderer.h"
#include "game/combat/hazards/FallingObstacles.h"
#include "game/combat/hazards/FollowThePath.h"
#include "game/combat/weapons/GunRecoil.h"
#include "game/enemies/behaviours/SceneBehaviours.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/soldiers/Enemy.h"
#include "game/flow/utilities/ObjectPool.h"
#include "tests/game/enemies/BattleTest.h"

#include <set>

namespace tests {
namespace {

using namespace game;

class BehavioursTest : public BattleTest {
protected:
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, and it reaches 40 units to
    // each side.
    static constexpr std::string_view kFloor =
        R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [80, 1, 80]}}})";
};

TEST_F(BehavioursTest, AnEnemyBulletHurtsAtEveryTestUntilItShowsABodyHit) {
    Play({WaveOf({"Coward"})});
    const auto victim = Build(R"({"tag": "Player", "position": [0, 50, 100], "components": {
        "BoxCollider": {}, "DamageManager": {"IsPlayer": true}}})")
                            .GetComponent<DamageManager>();
    const Ref<SceneObject> plain = Build(R"({"position": [0, 50, 0], "components": {"EnemyBullet": {}}})");
    RunFor(0.4f);
    const int hp = victim->hp;
    RunFor(1.6f);
    EXPECT_EQ(victim->hp, hp - 20);
    // The centres are 100 apart, and the distance is taken to the near face of the box, half a
    // unit closer.
    EXPECT_NEAR(victim->distancedamage, 99.5f, 0.1f);
    // The first bullet would go on hurting the victim, so it is removed before the second one is
    // tried.
    engine::DestroyImmediate(plain);

    const Ref<SceneObject> showy =
        Build(R"({"position": [0, 50, 0], "components": {"EnemyBullet": {"BodyHitFX": {"name": "Wound"}}}})");
    RunFrames(2);
    // A bullet with a body hit effect is gone after its hit and leaves the effect behind, which
    // then clears itself away.
    EXPECT_FALSE(showy);
    EXPECT_TRUE(engine::FindByName("Wound"));
    RunFor(1.1f);
    EXPECT_FALSE(engine::FindByName("Wound"));
}

TEST_F(BehavioursTest, AWandererLandsAndKeepsToItsSquare) {
    Build(kFloor);
    SceneObject& figure = Build(R"({"template": "Templates/Samples/Wanderer", "position": [0, 3, 0]})");
    float farthest = 0;
    for (int second = 0; second < 40; ++second) {
        RunFor(1);
        // The larger of the two axes is kept, since the limit is a square and not a circle. The
        // lower bound below makes sure that he walked at all.
        farthest = std::max({farthest, std::abs(figure.Position().x), std::abs(figure.Position().z)});
    }
    EXPECT_GT(farthest, 3);
    EXPECT_LT(farthest, 13);
    EXPECT_NEAR(figure.Position().y, 0, 0.1f);
    EXPECT_TRUE(figure.GetComponent<Enemy>()->GroundChecking());
}

TEST_F(BehavioursTest, AnIdleSoldierGoesThroughHisVariants) {
    Play({WaveOf({"Rifleman"})});
    const auto animator = Keeper(0).GetComponent<engine::Animator>();
    animator->Play("Idle");
    std::set<int> variants;
    for (int second = 0; second < 60; ++second) {
        RunFor(1);
        // The value may lie between two variants while it changes, so it is rounded to the nearer
        // one.
        variants.insert(engine::RoundToInt(animator->GetFloat("IdleFloat")));
    }
    EXPECT_EQ(variants, (std::set{0, 1, 2}));
}

TEST_F(BehavioursTest, OnlyAnEffectOnASurfacePlaysOn) {
    Build(kFloor);
    const auto fireAt = [](float height) {
        SceneObject& fire =
            Build(R"({"template": "Templates/Effects/Burning", "components": {"ParticleDestroyBehaviour": {}}})");
        // The effect is moved before a frame has run, so the behaviour first looks for a surface
        // from this height and not from the origin.
        fire.SetPosition(engine::kUp * height);
        return fire.GetComponent<engine::ParticleSystem>();
    };
    const auto grounded = fireAt(0.5f);
    const auto floating = fireAt(3);
    RunFor(0.5f);
    EXPECT_FALSE(floating->IsEmitting());
    RunFor(6);
    // The floating effect first stops emitting and is destroyed later, once it has had time to
    // fade.
    EXPECT_FALSE(floating);
    EXPECT_TRUE(grounded->IsEmitting());
}

TEST_F(BehavioursTest, APooledEffectLooksWhereItLiesOnEveryUse) {
    Build(kFloor);
    Build(
        R"({"components": {"ObjectPool": {"_pool": [{"Template": "Templates/Projectiles/BlastEmbers", "Size": 1}]}}})");
    const Template embers = Template::Load("Templates/Projectiles/BlastEmbers");
    Ref<SceneObject> first;
    // The order tries a repeat on the ground, ground to air, air to ground and ground to air
    // again, so a result kept from the use before would show. With a pool of one, the same copy
    // comes back each time.
    for (const float height : {0.5f, 0.5f, 3.0f, 0.5f, 3.0f}) {
        SCOPED_TRACE(height);
        const Ref<SceneObject> copy =
            game::ObjectPoolExtensions::Spawn(embers, engine::kUp * height, engine::kIdentity);
        if (!first) first = copy;
        ASSERT_EQ(copy, first) << "one copy serves every blast";
        RunFor(0.5f);
        EXPECT_EQ(copy->GetComponent<engine::ParticleSystem>()->IsEmitting(), height < 1);
        game::ObjectPoolExtensions::Recycle(copy);
    }

    // Faded out in the air, a copy goes back to the pool, and not from under a later use.
    const auto use = [&](float height) -> SceneObject& {
        return game::ObjectPoolExtensions::Spawn(embers, engine::kUp * height, engine::kIdentity);
    };
    use(3);
    RunFor(0.5f);
    game::ObjectPoolExtensions::Recycle(first);
    use(0.5f);
    // Seven seconds outlast the fade, so a return to the pool still pending from the use at height
    // 3 would have struck by now.
    RunFor(7);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsActiveSelf());
    game::ObjectPoolExtensions::Recycle(first);
    use(3);
    RunFor(7);
    // The copy is switched off but not destroyed, and so stays ready for its next use.
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsActiveSelf());
}

TEST_F(BehavioursTest, AnAllyStartsInHisState) {
    SceneObject& ally = Build(R"({"template": "Templates/Characters/Hostage", "components": {
        "AnimationController": {}, "AllyAnimation": {"AnimName": "AllySit"}}})");
    RunFrames(2);
    EXPECT_EQ(ally.GetComponent<engine::Animator>()->CurrentState().name, "AllySit");
}

TEST_F(BehavioursTest, TheListOfQueuesHoldsOverTheSingleOne) {
    const auto queuesAfter = [this](const std::string& queues) {
        const auto renderer = Build(R"({"components": {"MeshRenderer": {"materials": [{}, {}]},
            "SetRenderQueue": {"queue": 7, "queues": )" +
                                    queues + "}}}")
                                  .GetComponent<engine::Renderer>();
        RunFrames(1);
        return std::pair(renderer->SharedMaterial(0).RenderQueue(), renderer->SharedMaterial(1).RenderQueue());
    };
    // With an empty list the single queue goes to the first material, and the second keeps its
    // default. A filled list wins over the 7, and its third entry has no material to go to.
    EXPECT_EQ(queuesAfter("[]"), std::pair(7, engine::Material::kOpaqueQueue));
    EXPECT_EQ(queuesAfter("[1, 2, 3]"), std::pair(1, 2));
}

TEST_F(BehavioursTest, AFollowerStopsAtAWaypointOffItsPlane) {
    const auto follower = Build(R"({"children": [
        {"name": "A", "position": [1, 1, 0]}, {"name": "B", "position": [3, 1, 0]},
        {"name": "C", "position": [3, 3, 1]}, {"name": "D"},
        {"components": {"FollowThePath": {"waypoints": ["A", "B", "C", "D"]}}}]})")
                              .GetComponentInChildren<FollowThePath>();
    RunFor(0.5f);
    EXPECT_THAT(follower->Object().Position(), IsNear(Vec3(2, 1, 0), 0.1f));
    RunFor(5);
    // The follower moves in x and y and keeps z at 0. It comes to rest at (3, 3, 0), which does
    // not equal C at (3, 3, 1), so it does not go on to D.
    EXPECT_EQ(follower->Object().Position(), Vec3(3, 3, 0));
}

TEST_F(BehavioursTest, AnObstacleHangsUntilItIsReleasedAndOneWithoutABodyIsHarmless) {
    // The count is taken before the scenes are built, so an error from the obstacle without a body
    // shows in the last comparison.
    const int errors = engine::ErrorBoundary::Count();
    SceneObject& rock = Build(R"({"position": [0, 10, 0], "components": {"Rigidbody": {"isKinematic": false},
        "SphereCollider": {}, "FallingObstacles": {"fallingBody": "."}}})");
    const auto bare = Build(R"({"components": {"FallingObstacles": {}}})").GetComponent<FallingObstacles>();
    RunFor(0.5f);
    // The body is not kinematic in the scene, so the obstacle itself must be holding it up until
    // it takes damage.
    EXPECT_FLOAT_EQ(rock.Position().y, 10);
    rock.GetComponent<FallingObstacles>()->TakeDamage();
    bare->TakeDamage();
    RunFor(0.5f);
    EXPECT_LT(rock.Position().y, 9);
    EXPECT_EQ(engine::ErrorBoundary::Count(), errors);
}

TEST_F(BehavioursTest, ARecoilKicksItsModelBackAndSettles) {
    SceneObject& gun = Build(R"({"children": [{"name": "Model"}], "components": {"GunRecoil": {
        "RecoilPositionTranform": "Model", "PositionDampTime": 50, "Recoil": 6,
        "RecoilKickBack": [0, 0, -1], "CurrentRecoil1": [0, 0.2, 0]}}})");
    GunRecoil::recoil()->Fire();
    RunFrames(2);
    EXPECT_LT(gun.Child(0).LocalPosition().z, -0.6f);
    RunFor(2);
    // The model settles at the height of 0.2 given in the scene, not back at zero.
    EXPECT_THAT(gun.Child(0).LocalPosition(), IsNear(Vec3(0, 0.2f, 0), 0.01f));
}

}  // namespace
}  // namespace tests
