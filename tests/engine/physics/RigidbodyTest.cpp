/*
 * Checks how rigid bodies move, rest, sleep and answer to forces, and how a body and its scene
 * object keep each other up to date. Bodies start as crates, or as Floating ones without gravity,
 * where the expected motion is plain arithmetic. Some tests step physics alone through Simulate;
 * those that depend on frames use RunFor or RunFrames, often with an EveryFrame component that
 * acts from inside the frame. Expected values follow from positions, sizes and the step of 0.02 s.
 */
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace tests {
namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    static Rigidbody& Floating(Vec3 position, Vec3 velocity = kZero) {
        Rigidbody& body = Crate(position);
        body.SetUseGravity(false);
        body.SetVelocity(velocity);
        return body;
    }
};

class EveryFrame : public Component {
public:
    Action action;

private:
    void Update() override { action(); }
};

TEST_F(RigidbodyTest, FallsSleepsAndFallsAgainWhenItsSupportGoes) {
    SceneObject& floor = Floor();
    Rigidbody& crate = Crate({0, 3, 0});
    RunFor(4);
    EXPECT_THAT(crate.Object().Position(), IsNear(Vec3(0, 0.5f, 0), 0.03f));
    EXPECT_TRUE(crate.IsSleeping());

    // The crate is asleep by now, so losing its support has to wake it.
    Destroy(floor);
    RunFor(1);
    EXPECT_LT(crate.Object().Position().y, -3);
}

TEST_F(RigidbodyTest, ForceModesDifferInMassAndTime) {
    using enum ForceMode;
    // A unit cube's moment of inertia is mass / 6, here with the mass of 4 set below.
    constexpr float kCubeInertia = 4.0f / 6;
    for (const auto& [mode, speed, spin] : {std::tuple(Force, 2 * kStep / 4, 2 * kStep / kCubeInertia),
                                            {Acceleration, 2 * kStep, 2 * kStep},
                                            {Impulse, 2.0f / 4, 2 / kCubeInertia},
                                            {VelocityChange, 2.0f, 2.0f}}) {
        SCOPED_TRACE(EnumName(mode));
        // Gravity is off and the angular drag is set to zero below, so the one push accounts for
        // the whole motion.
        Rigidbody& body = Floating(kZero);
        body.SetMass(4);
        body.SetAngularDrag(0);
        // Turned by 90 degrees, the body's own forward is the world's right, which shows that the
        // relative force is rotated.
        body.Object().SetEulerAngles({0, 90, 0});
        body.AddRelativeForce({0, 0, 2}, mode);
        body.AddTorque({0, 2, 0}, mode);
        // Two steps, though the expected values count one: a force is spent in the first step and
        // must not act again. For Force that is 2 * 0.02 / 4 = 0.01, not 0.02.
        Simulate(2 * kStep);
        EXPECT_THAT(body.Velocity(), IsNear(kRight * speed, 1e-4f));
        EXPECT_THAT(body.AngularVelocity(), IsNear(kUp * spin, 1e-3f));
        EXPECT_GT(body.Object().EulerAngles().y, 90);
        DestroyImmediate(body.Object());
    }
}

TEST_F(RigidbodyTest, AnExplosionLiftsFadesAndIsAsStrongInSlowMotion) {
    for (const float step : {kStep, 0.001f}) {
        // The first round's bodies stay in the scene, so each round gets its own lane, at z 20 and
        // at z 1.
        const float lane = step * 1000;
        Rigidbody& near = Floating({5.5f, 0, lane});
        Rigidbody& lifted = Floating({-5.5f, 0, lane});
        Rigidbody& beyond = Floating({16, 0, lane});
        // The crate's near face is 5 from the blast, which leaves 1 - 5 / 15 = 2/3 of 750, or 500.
        // Over 0.02 s that gives a mass of 1 the speed 10, and it must do so with the shorter step
        // too.
        near.AddExplosionForce(750, {0, 0, lane}, 15);
        // The lift lowers the blast's centre by 100 for the direction only, so the push is almost
        // straight up. The strength still fades with the real distance, as the unchanged speed of
        // about 10 shows.
        lifted.AddExplosionForce(750, {0, 0, lane}, 15, 100);
        // The near face is at 15.5, just outside the radius of 15.
        beyond.AddExplosionForce(750, {0, 0, lane}, 15);
        Physics::Simulate(step);

        EXPECT_THAT(near.Velocity(), IsNear(Vec3(10, 0, 0), 0.01f));
        EXPECT_THAT(lifted.Velocity(), IsNear(Vec3(-0.55f, 10, 0), 0.05f));
        EXPECT_GT(glm::length(lifted.AngularVelocity()), 1);
        EXPECT_EQ(beyond.Velocity(), kZero);
    }
}

TEST_F(RigidbodyTest, AKinematicBodyIgnoresForcesAndPushesSleepingBodies) {
    Floor();
    Rigidbody& crate = Crate({2, 0.5f, 0});
    Rigidbody& pusher = Crate({0, 0.6f, 0});
    pusher.SetKinematic(true);
    pusher.AddForce({0, 100, 0}, ForceMode::Impulse);
    RunFor(3);
    ASSERT_TRUE(crate.IsSleeping());
    // It hangs 0.1 above the floor, so both falling and the impulse would show; the position must
    // be exactly unchanged.
    EXPECT_EQ(pusher.Object().Position(), Vec3(0, 0.6f, 0));

    pusher.Object().AddComponent<EveryFrame>().action = [&] {
        pusher.Object().Translate(kRight * 2.0f * Time::Delta());
    };
    RunFor(2);
    // Two seconds at 2 units a second take the pusher to x 4, and the crate is pushed along one
    // unit ahead of it.
    EXPECT_NEAR(crate.Object().Position().x, 5, 0.3f);
}

TEST_F(RigidbodyTest, ItsCollidersAndCentreOfMassDecideHowItLies) {
    Floor();
    Rigidbody& table = Crate({0, 3, 0});
    BoxCollider& foot = Block({0, 1, 0}, {3, 1, 3}, table.Object());
    Simulate(2);
    // The foot's underside is 2.5 below the table's centre. Raised to a local -1 it is 1.5 below,
    // and without the foot the crate's own half height of 0.5 remains.
    EXPECT_NEAR(table.Object().Position().y, 2.5f, 0.05f);

    foot.Object().SetLocalPosition({0, -1, 0});
    Simulate(2);
    EXPECT_NEAR(table.Object().Position().y, 1.5f, 0.05f);

    foot.Object().SetParent({});
    // The foot now lies on its own under the table, so it has to stop being solid before the table
    // can reach the floor.
    foot.SetTrigger(true);
    Simulate(2);
    EXPECT_NEAR(table.Object().Position().y, 0.5f, 0.05f);

    // The centre of mass is 1 to the side while the box reaches only 0.5, so the table must tip
    // over.
    table.SetCenterOfMass({1, 0.4f, 0});
    Simulate(3);
    EXPECT_GT(Angle(table.Object().Up(), kUp), 45);
}

TEST_F(RigidbodyTest, NestedBodiesKeepTheirOwnCourseThroughScalesAndNewParents) {
    Rigidbody& child = Floating({0, 5, 0}, kRight);
    Rigidbody& parent = Floating(kZero, kForward * 3.0f);
    parent.SetAngularVelocity({0, 3, 0});
    parent.Object().SetLocalScale(Vec3(2));
    child.Object().SetParent(parent.Object());
    RunFor(1);
    child.Object().SetParent({});
    RunFor(1);
    // At 1 unit a second for two seconds the child covers 2 units to the right. The parent's
    // flight, spin and scale must add nothing, either while it is attached or when it is released.
    EXPECT_THAT(child.Object().Position(), IsNear(Vec3(2, 5, 0), 0.05f));
    EXPECT_LT(Angle(child.Object().Rotation(), kIdentity), 0.5f);
}

TEST_F(RigidbodyTest, SettingTheObjectsPoseMovesTheBody) {
    Floor();
    Rigidbody& crate = Crate({0, 0.5f, 0});
    RunFor(3);
    // The object is moved after the crate has come to rest. The body must take the new place and
    // fall from there rather than pull the object back.
    crate.Object().SetPosition({10, 4, 0});
    RunFor(2);
    EXPECT_THAT(crate.Object().Position(), IsNear(Vec3(10, 0.5f, 0), 0.05f));
}

TEST_F(RigidbodyTest, IsDrawnSmoothlyInSlowMotionWhileLogicSeesTheSimulation) {
    Rigidbody& rocket = Floating(kZero, kForward * 100.0f);
    RunFrames(2);
    Time::SetScale(0.05f);
    RunFrames(2);
    rocket.Object().AddComponent<EveryFrame>().action = [&] {
        // One step covers 100 * 0.02 = 2 units. Inside Update the position must be a whole number
        // of steps, since logic sees the simulated pose and not the smoothed one.
        const float steps = rocket.Object().Position().z / (100 * kStep);
        EXPECT_NEAR(steps, std::round(steps), 1e-3f);
        // A turn made by logic must survive the switch between the two poses: 60 frames of one
        // degree add up to the 60 checked at the end.
        rocket.Object().Rotate({0, 0, 1});
    };
    for (int frame = 0; frame < 60; ++frame) {
        const float before = rocket.Object().Position().z;
        RunFrames(1);
        // Between frames the smoothed pose shows, so each frame advances by its own share of time
        // even though many frames pass without a step.
        EXPECT_NEAR(rocket.Object().Position().z - before, 100 * Time::Delta(), 1e-3f);
    }
    EXPECT_NEAR(rocket.Object().EulerAngles().z, 60, 0.1f);
}

TEST_F(RigidbodyTest, MovingAFlyingBodyEachFrameAddsToItsVelocity) {
    Rigidbody& missile = Floating(kZero, kForward * 10.0f);
    missile.Object().AddComponent<EveryFrame>().action = [&] { missile.Object().Translate(kForward * Time::Delta()); };
    RunFor(2);
    // Ten units a second from the velocity and one from the moves give 11 * 2 = 22.
    EXPECT_NEAR(missile.Object().Position().z, 22, 0.5f);
}

TEST_F(RigidbodyTest, AMeshThatIsLetLooseLandsOnTheTerrain) {
    Build(R"({"components": {"Terrain": {"roughness": 0}, "TerrainCollider": {}}})");
    SceneObject& wreck = Build(R"({"position": [1, 30, 2], "components": {
        "MeshRenderer": {"model": {"parts": [{"box": [2, 0.5, 2], "at": [0, 1, 0]}]}},
        "MeshCollider": {}, "Rigidbody": {"isKinematic": true}}})");
    RunFrames(2);
    // The mesh collider was built for a kinematic body and must go on working once the body is
    // dynamic.
    wreck.GetComponent<Rigidbody>()->SetKinematic(false);
    wreck.GetComponent<Rigidbody>()->SetVelocity({0, -40, 0});
    RunFor(4);
    // The mesh sits 1 above the object's origin, so the centre of mass is read instead of the
    // position. Lying flat, it is half the thickness of 0.5 above the ground.
    EXPECT_NEAR(wreck.GetComponent<Rigidbody>()->WorldCenterOfMass().y, 0.25f, 0.1f);
}

TEST_F(RigidbodyTest, ASecondWorldIsApartAndSteppedByHand) {
    Floor();
    PhysicsWorld& world = SceneObject::Create("Prediction").AddComponent<PhysicsWorld>();
    Rigidbody& real = Crate({0, 1, 0});
    Rigidbody& predicted = Crate({0, 1, 0});
    // Being under the world's object is what makes the crate part of that world. It shares its
    // place with the real crate, and the two must not touch.
    predicted.Object().SetParent(world.Object());
    RunFor(1);
    EXPECT_EQ(predicted.Object().Position().y, 1);
    // The real crate has dropped to 0.5 and its top reaches into the sphere. The predicted one
    // fills the same spot but must not be counted.
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 0}, 0.2f).size(), 1u);

    for (int step = 0; step < 50; ++step) world.Simulate(kStep);
    // Fifty steps make one second of free fall, about 5 units from height 1. The floor belongs to
    // the main world and does not stop it.
    EXPECT_NEAR(predicted.Object().Position().y, -4, 0.05f);
    EXPECT_NEAR(real.Object().Position().y, 0.5f, 0.05f);

    Physics::SetAutoSimulation(false);
    real.SetVelocity({0, 10, 0});
    RunFor(1);
    // With automatic stepping off, the new velocity is not acted on while frames run.
    EXPECT_NEAR(real.Object().Position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace tests
