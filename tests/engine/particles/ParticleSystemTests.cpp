/*
 * Builds particle effects from short JSON fragments and checks when they emit, where their
 * particles fly and where they are drawn. Particle counts and the bounds of drawn items serve as
 * evidence, so expected numbers follow from rate, time and distance. Several tests change the time
 * scale, the object's position or its activity between frames to see which of these an effect
 * follows.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Overlay.h"
#include "engine/render/drawables/DrawList.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using tests::IsNear;

class ParticleTest : public tests::EngineTest {
protected:
    // The first text goes inside the single emitter, the second after the emitter list, so the
    // latter has to begin with its own comma.
    static ParticleSystem& Effect(const std::string& emitter, const std::string& fields = "") {
        return *Build(R"({"components": {"ParticleSystem": {"emitters": [{)" + emitter + "}]" + fields + "}}}")
                    .GetComponent<ParticleSystem>();
    }

    // The result views m_list, which the next call fills anew, so use it before drawing again.
    std::span<const DrawList::Item> Draw(ParticleSystem& system) {
        m_list.Begin({0, 0, -100}, kIdentity);
        system.Draw(m_list);
        return m_list.Items();
    }

    Bounds Drawn(ParticleSystem& system) {
        const auto items = Draw(system);
        // NaN is near no point, so an effect that drew nothing cannot pass for one drawn at the
        // origin.
        return items.empty() ? Bounds{Vec3(NAN), Vec3(NAN)} : items.front().bounds;
    }

    DrawList m_list;
};

TEST_F(ParticleTest, BurstsAndRatesEmitOnTimeAndTheEffectEndsWithItsLastParticle) {
    ParticleSystem& system = Effect(R"("delay": 0.5, "burst": 7, "duration": 1, "perSecond": 10.5, "lifetime": 2)");
    RunFor(0.4f);
    EXPECT_EQ(system.ParticleCount(), 0);
    RunFor(1.6f);
    // Emission runs from 0.5 to 1.5 seconds: 7 from the burst and 10 whole ones out of 10.5 from
    // the rate. With a lifetime of 2 none has died yet at 2 seconds.
    EXPECT_EQ(system.ParticleCount(), 17);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());
    RunFor(1.5f);
    // The last particle is born at about 1.45 seconds and is gone by 3.45, just before this check
    // at 3.5.
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleTest, FlightIsTheSameAtAnyTimeScale) {
    for (const float scale : {1.0f, 0.1f}) {
        Time::SetScale(scale);
        RunFrames(1);
        ParticleSystem& system = Effect(R"("burst": 1, "angle": 0, "direction": [1, 0, 0], "speed": 10, "drag": 2,
                                           "acceleration": [0, -4, 0], "lifetime": 5)");
        // RunFor counts unscaled time, so at a scale of 0.1 it takes ten seconds to reach one
        // second of flight.
        RunFor(1 / scale);
        // With drag 2 after one second, x is 10 / 2 * (1 - e^-2) = 4.323 and y is -4 / 2 * (1 -
        // 0.432) = -1.135. The exact solution is expected, so results may not drift with the step
        // length.
        EXPECT_THAT(Drawn(system).Center(), IsNear(Vec3(4.323f, -1.135f, 0), 0.01f)) << scale;
    }
}

TEST_F(ParticleTest, OnlyAnUnscaledEffectGoesOnAtTimeScaleZero) {
    Time::SetScale(0);
    RunFrames(1);
    ParticleSystem& scaled = Effect(R"("burst": 3)");
    ParticleSystem& unscaled = Effect(R"("burst": 3)", R"(, "unscaled": true)");
    RunFor(2);
    // The burst comes out even at scale zero, but its particles then never age.
    EXPECT_EQ(scaled.ParticleCount(), 3);
    EXPECT_FALSE(unscaled.IsPlaying());
}

TEST_F(ParticleTest, ATrailIsLaidAlongTheWayWhileAttachedParticlesFollow) {
    ParticleSystem& trail = Effect(R"("perUnit": 2, "size": 0.01)", R"(, "loop": true)");
    ParticleSystem& flame = Effect(R"("burst": 1, "attached": true)");
    // One frame at the origin gives the trail a place to start from before the move.
    RunFrames(1);
    trail.Object().SetPosition({10, 0, 0});
    flame.Object().SetPosition({10, 0, 0});
    RunFrames(5);
    // Ten units at two per unit make 20, laid 0.5 apart with the first at x = 0.5.
    EXPECT_EQ(trail.ParticleCount(), 20);
    EXPECT_THAT(Drawn(trail).min, IsNear(Vec3(0.5f, 0, 0), 0.02f));
    EXPECT_THAT(Drawn(flame).Center(), IsNear(Vec3(10, 0, 0), 0.01f));

    // A jump this long asks for about two billion particles, so the number laid has to be capped.
    trail.Object().SetPosition({1e9f, 0, 0});
    RunFrames(1);
    EXPECT_LE(trail.ParticleCount(), 120);
}

TEST_F(ParticleTest, APooledEffectStartsAnewWhereItIsPutAfterItsActivation) {
    ParticleSystem& system = Effect(R"("burst": 1, "perUnit": 1, "duration": 1)");
    RunFrames(5);
    system.Object().SetActive(false);
    system.Play();
    EXPECT_FALSE(system.IsPlaying());

    system.Object().SetActive(true);
    system.Object().SetPosition({5, 6, 0});
    system.Play();
    RunFrames(1);
    // Only the burst may count: the move from the origin is nearly 8 units long and would have
    // added trail particles if Play had not started afresh at the new place.
    EXPECT_EQ(system.ParticleCount(), 1);
    EXPECT_THAT(Drawn(system).Center(), IsNear(Vec3(5, 6, 0), 0.01f));
}

TEST_F(ParticleTest, PlayAndStopReachTheSystemsBelow) {
    ParticleSystem& parent = Effect("", R"(, "playOnAwake": false)");
    ParticleSystem& child = Effect(R"("perSecond": 20)", R"(, "loop": true, "playOnAwake": false)");
    child.Object().SetParent(parent.Object());
    child.SetStartLifetime(3);
    parent.Play();
    // 2.02 * 20 = 40.4, so the extra 0.02 keeps the count of 40 clear of rounding at the boundary.
    // The lifetime of 3 keeps all of them alive until the check.
    RunFor(2.02f);
    parent.Stop();
    RunFor(0.5f);
    EXPECT_EQ(child.ParticleCount(), 40);
    parent.Clear();
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleTest, EffectsLeaveTheGamesRandomNumbersAlone) {
    // This is a copy, so it keeps the state from before the effect and yields what the game would
    // have drawn next.
    RandomStream undisturbed = Random::Stream();
    Effect(R"("burst": 50)");
    RunFrames(2);
    EXPECT_EQ(Random::Stream().Bits(), undisturbed.Bits());
}

TEST_F(ParticleTest, AnEffectOnACanvasIsDrawnThereAndNotInTheWorld) {
    SceneObject& canvas = Build(R"({"components": {"Canvas": {}}, "children": [{"components": {
        "UiParticles": {}, "ParticleSystem": {"emitters": [{"burst": 1, "offset": [200, 0, 0], "size": 10}]}}}]})");
    RunFrames(2);
    Batch2D batch;
    Overlay::Collect(batch);
    ASSERT_EQ(batch.Vertices().size(), 4u);
    // The offset of 200 canvas units arrives as 100 pixels to the right of (270, 480). The
    // tolerance covers the distance from the quad's centre to its corner.
    EXPECT_THAT(batch.Vertices()[0].position, IsNear(Vec2(370, 480), 4.0f));
    EXPECT_TRUE(Draw(*canvas.GetComponentInChildren<ParticleSystem>()).empty());
}

TEST_F(ParticleTest, EveryPackagedEffectShowsSomethingWithinItsBudget) {
    constexpr int kMostTriangles = 7000;
    for (const std::string& path : Assets::List("Templates/Effects")) {
        SceneObject& effect = Instantiate(Template::Load(path));
        const Ref<ParticleSystem> system = effect.GetComponent<ParticleSystem>();
        int mostParticles = 0;
        for (int frame = 0; system && frame < 30; ++frame) {
            // Moving the effect lets emitters that work by distance show something too.
            effect.Translate(kForward * 4.0f);
            RunFrames(4);
            int triangles = 0;
            for (const DrawList::Item& item : Draw(*system)) triangles += item.mesh->TriangleCount();
            ASSERT_LE(triangles, kMostTriangles) << path;
            // The highest count is kept because a short effect may have died out by the last
            // round.
            mostParticles = std::max(mostParticles, system->ParticleCount());
        }
        // A template without a ParticleSystem on its root has nothing to measure and passes.
        EXPECT_TRUE(!system || mostParticles > 0) << path;
        Destroy(effect);
    }
}

}  // namespace
}  // namespace engine
