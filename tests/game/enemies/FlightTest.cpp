/*
 * Builds small scenes from JSON text and runs them frame by frame to check the flying vehicles,
 * their weapons and missiles, the ground units and the demo cameras. Vehicles find targets and
 * waypoints by tag, so what a test places in the scene decides how they behave. Weapons are mostly
 * tested alone, with the fields an aircraft would otherwise drive set by hand, and their rounds
 * are tagged so they can be counted. Tests that loop over cases destroy their objects between
 * passes, or the next case would find them.
 */
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "game/enemies/flight/DemoCameras.h"
#include "game/enemies/flight/FlightAI.h"
#include "game/enemies/flight/FlightProjectiles.h"
#include "game/enemies/flight/FlightWeapons.h"
#include "game/enemies/flight/GroundUnits.h"
#include "platform/device/Preferences.h"
#include "tests/game/flow/FlowTest.h"

namespace tests {
namespace {

using namespace Flight;

class FlightTest : public FlowTest {
protected:
    // The fields are the JSON object for the FlightAI component, pasted in as it stands; the
    // doubled braces are Format's escape for literal ones. The default height of 50 starts the
    // vehicle in the air.
    static FlightAI& Aircraft(std::string_view fields, Vec3 position = {0, 50, 0}) {
        SceneObject& vehicle = Build(Format(R"({{"name": "Aircraft", "position": [{0}, {1}, {2}],
            "components": {{"Rigidbody": {{}}, "FlightAI": {3}}}}})",
                                            position.x, position.y, position.z, fields));
        return *vehicle.GetComponent<FlightAI>();
    }
    static int Count(std::string_view tag) { return static_cast<int>(engine::FindAllWithTag(tag).size()); }
};

TEST_F(FlightTest, AVehicleThatSetsNothingFliesWithTheDefaultsAndHuntsEnemies) {
    Build(R"({"tag": "Enemy", "position": [0, 0, 400]})");
    FlightAI& jet = Aircraft(R"({"Settings": {"Speed": 90}})");
    RunFrames(2);
    // The 90 asked for is cut to the default maximum of 60.
    EXPECT_EQ(jet.Settings.Speed, 60);
    EXPECT_EQ(jet.Settings.SpeedMax, 60);
    EXPECT_EQ(jet.targetSet.TargetTag, "Enemy");
    EXPECT_TRUE(jet.TargetInfo.Target);
    EXPECT_TRUE(jet.Fuel.UnlimitFuel);
    EXPECT_TRUE(jet.Sensors.Engine);
    EXPECT_EQ(jet.AirInfo.EngineForce, 50);
}

// Speed and its rate are zero so the vehicle stays at its start and the distances hold: A is 60
// away, B 2 and C 8. Passing B and C wraps round to A, which is index 0.
TEST_F(FlightTest, TheWaypointAdvanceTakesThoseWithinReachButGoesRoundTheChainOnceAtMost) {
    // The vehicle is within reach of B and C, with B the nearest.
    Build(R"({"tag": "Waypoint", "children": [
        {"name": "A", "position": [0, 50, 60]}, {"name": "B", "position": [0, 50, 2]}, {"name": "C", "position": [0, 50, 8]}]})");
    FlightAI& near = Aircraft(R"({"Settings": {"Speed": 0, "SpeedRate": 0}})");
    RunFrames(1);
    EXPECT_EQ(near.Waypoint.waypointmp->Name(), "A");
    EXPECT_EQ(near.Waypoint.currentWaypoint, 0);

    // Every waypoint within reach: one pass, and the last one reached stays current.
    FlightAI& inside = Aircraft(R"({"Settings": {"Speed": 0, "SpeedRate": 0}, "Waypoint": {"NextWayDistance": 500}})");
    RunFrames(1);
    EXPECT_TRUE(inside.Waypoint.waypointmp);
    EXPECT_EQ(inside.Waypoint.currentWaypoint, 0);
}

TEST_F(FlightTest, APatrolTurnsToCombatByItsKindItsAmmunitionTheRangeAndTheAngle) {
    struct Case {
        const char* type;
        const char* slot;
        Vec3 target;
        FlightAI::Mode mode;
    };
    using Mode = FlightAI::Mode;
    const Case cases[] = {
        {"JetFigther", "Gun", {0, 50, 100}, Mode::Waypoint},  // the gun needs it nearer than the inner range
        {"JetFigther", "Gun", {0, 50, 50}, Mode::Combat},
        {"JetFigther", "Missiles", {0, 50, 700}, Mode::Combat},
        {"Helicopter", "Gun", {0, 50, 600}, Mode::Combat},
        {"Helicopter", "Gun", {0, 50, 800}, Mode::Waypoint},  // beyond the outer range
        {"Helicopter", "Bombs", {0, 50, 300}, Mode::Combat},
        {"Helicopter", "Bombs", {300, 50, 300}, Mode::Waypoint},  // 45 degrees off its nose
    };
    for (const Case& test : cases) {
        // The slot is the key in the vehicle's weapons, while the weapon itself is of type Gun or
        // Missile. Missiles and Bombs therefore both hold a Missile weapon and differ only by
        // slot.
        const std::string rack = std::string(test.slot) == "Gun" ? "Gun" : "Missile";
        SceneObject& vehicle = Build(Format(R"({{"position": [0, 50, 0], "children": [
            {{"name": "Slot", "components": {{"IWeapon": {{"type": "{2}", "BulletOut": ["Rail"]}}}},
              "children": [{{"name": "Rail"}}]}}],
            "components": {{"Rigidbody": {{}}, "FlightAI": {{"type": "{0}", "weapons": {{"{1}": "Slot"}}}}}}}})",
                                            test.type, test.slot, rack));
        const FlightAI& flight = *vehicle.GetComponent<FlightAI>();
        // The first frame runs without a target, to prove that the vehicle starts on patrol and
        // that the target alone causes the change.
        RunFrames(1);
        ASSERT_EQ(flight.AirInfo.mode, Mode::Waypoint);
        SceneObject& target = Build(
            Format(R"({{"tag": "Enemy", "position": [{0}, {1}, {2}]}})", test.target.x, test.target.y, test.target.z));
        RunFrames(3);
        EXPECT_EQ(flight.AirInfo.mode, test.mode)
            << test.type << " with " << test.slot << " at " << test.target.x << ", " << test.target.z;
        // Both go before the next case: a target left behind would be found by the next vehicle
        // and could turn it to combat.
        engine::DestroyImmediate(target);
        engine::DestroyImmediate(vehicle);
    }
}

TEST_F(FlightTest, AGroundedHelicopterWithATargetSpinsUpClimbsAndAttacksButWithoutOneStaysDown) {
    using Mode = FlightAI::Mode;
    SceneObject& mark = Build(R"({"name": "Mark", "tag": "Enemy", "position": [0, 30, 300]})");
    FlightAI& helicopter =
        *Build(R"({"position": [0, 0.5, 0], "children": [{"name": "Gun", "components": {"IWeapon": {}}}],
        "components": {"Rigidbody": {}, "FlightAI": {"type": "Helicopter", "weapons": {"Gun": "Gun"}}}})")
             .GetComponent<FlightAI>();
    // Given by hand, so that it has a target from its first frame and takes off instead of
    // returning to its patrol.
    helicopter.TargetInfo.Target = mark;
    RunFrames(2);
    EXPECT_EQ(helicopter.AirInfo.mode, Mode::TakeOff);
    EXPECT_TRUE(helicopter.Sensors.Gears);
    // About 101 frames at 0.1 each give 10.1, and the height must not have changed yet.
    RunFrames(100);
    EXPECT_NEAR(helicopter.AirInfo.EngineForce, 10.1f, 0.3f) << "a tenth a frame";
    EXPECT_FLOAT_EQ(helicopter.Object().Position().y, 0.5f);
    // From 10 to 30 takes some 200 frames, a little over four seconds at 48 frames a second. Only
    // beyond that does it leave the ground, so two seconds later it is at 0.5 + 2 = 2.5.
    EXPECT_TRUE(RunUntil([&] { return helicopter.AirInfo.EngineForce > 30; }, 5));
    RunFor(2);
    EXPECT_NEAR(helicopter.Object().Position().y, 2.5f, 0.2f) << "a unit a second";
    EXPECT_TRUE(RunUntil([&] { return !helicopter.Sensors.Gears; }, 10));
    EXPECT_GT(helicopter.Object().Position().y, 10) << "its gear goes up above 10";
    EXPECT_TRUE(RunUntil([&] { return helicopter.AirInfo.mode == Mode::Combat; }, 1));

    // With nothing to hunt, each frame sends it back to its patrol before it can take off.
    engine::DestroyImmediate(mark);
    Build(R"({"tag": "Waypoint", "children": [{"position": [0, 20, 100]}]})");
    FlightAI& idle = Aircraft(R"({"type": "Helicopter"})", {30, 0.5f, 0});
    RunFor(3);
    EXPECT_EQ(idle.AirInfo.mode, Mode::Waypoint);
    // One frame's worth of force after three seconds: the spin-up never gets beyond its first
    // step.
    EXPECT_FLOAT_EQ(idle.AirInfo.EngineForce, 0.1f);
    EXPECT_FLOAT_EQ(idle.Object().Position().y, 0.5f);
}

// Low fuel drops the target in each physics step, and the search at the end of that step finds it again; the
// landing goes on all the same.
TEST_F(FlightTest, LowFuelLandsWithoutPickingUpSpeedAgainThoughTheSearchStillFindsATarget) {
    const Ref<SceneObject> enemy = Build(R"({"tag": "Enemy", "position": [0, 0, 400]})");
    FlightAI& jet = Aircraft(R"({"Fuel": {"UnlimitFuel": false, "Fuel": 25.5}})");
    EXPECT_TRUE(RunUntil([&] { return jet.AirInfo.mode == FlightAI::Mode::Land; }, 3));
    EXPECT_TRUE(jet.Sensors.FuelLow);
    // One more frame lets the search put the target back, and the mode must still be Land.
    RunFrames(1);
    EXPECT_EQ(jet.TargetInfo.Target, enemy);
    EXPECT_EQ(jet.AirInfo.mode, FlightAI::Mode::Land);
    // Measured once the landing has begun, so only the change of speed during the landing counts.
    const float speed = jet.Settings.Speed;
    RunFor(0.5f);
    EXPECT_LT(jet.Settings.Speed, speed);
    EXPECT_LT(jet.Object().Position().y, 50);
}

// It is the target that keeps the speed down as the aircraft lands: with none to be found, the speed builds up again
// on low fuel as at any other time.
TEST_F(FlightTest, ALandingAircraftWithNoTargetToFindPicksUpSpeedAgain) {
    // Starting at 20 leaves room below the maximum of 60. The ASSERT on that headroom matters,
    // because an aircraft already at its top speed could not show the gain.
    FlightAI& jet = Aircraft(R"({"Settings": {"Speed": 20}, "Fuel": {"UnlimitFuel": false, "Fuel": 25.5}})");
    EXPECT_TRUE(RunUntil([&] { return jet.AirInfo.mode == FlightAI::Mode::Land; }, 3));
    ASSERT_FALSE(jet.TargetInfo.Target);
    const float speed = jet.Settings.Speed;
    ASSERT_LT(speed, jet.Settings.SpeedMax - 5);
    RunFor(0.5f);
    EXPECT_EQ(jet.AirInfo.mode, FlightAI::Mode::Land);
    EXPECT_GT(jet.Settings.Speed, speed + 2);
}

TEST_F(FlightTest, AGunFiresItsVolleysAtTheirPaceWhileItsTargetIsLinedUp) {
    SceneObject& mark = Build(R"({"name": "Mark", "position": [0, 0, 50]})");
    IWeapon& gun = *Build(R"({"components": {"IWeapon": {"bulletsPerVolley": 5,
        "timeBetweenAttacks": 3, "Bullet": {"tag": "Round"}}}})")
                        .GetComponent<IWeapon>();
    // No aircraft carries this gun, so the test supplies the target and the in-range flag itself.
    gun.Target = mark;
    gun.EnemyInRange = true;
    // The full three seconds pass before the first volley, which is then spread over the next
    // fraction of a second. Five rounds gone leave 355.
    RunFor(3.1f);
    EXPECT_EQ(Count("Round"), 0);
    RunFor(0.7f);
    EXPECT_EQ(Count("Round"), 5);
    EXPECT_EQ(gun.attackCount, 1);
    EXPECT_EQ(gun.numberOfBullets, 355);
    // About 6.3 seconds in, the next volley is not yet due; by 7.5 it has begun.
    RunFor(2.5f);
    EXPECT_EQ(Count("Round"), 5);
    RunFor(1.2f);
    EXPECT_GT(Count("Round"), 5);
}

// Four rails give four rounds. Without Reload the rack stays empty and its rails stay hidden; with
// it, more than four rounds leave within the same 1.5 seconds.
TEST_F(FlightTest, ARackFiresOneRoundARailAndRefillsOnlyWhenItMayReload) {
    for (const bool reload : {false, true}) {
        IWeapon& rack = *Build(Format(R"({{"components": {{"IWeapon": {{"type": "Missile", "fire": true, "Reload": {0},
            "Bullet": {{"tag": "Round"}}, "BulletOut": ["1", "2", "3", "4"]}}}},
            "children": [{{"name": "1"}}, {{"name": "2"}}, {{"name": "3"}}, {{"name": "4"}}]}})",
                                      reload ? "true" : "false"))
                             .GetComponent<IWeapon>();
        RunFor(1.5f);
        const auto shown = std::ranges::count_if(rack.BulletOut, [](auto rail) { return rail->IsActiveSelf(); });
        if (reload) {
            EXPECT_GT(Count("Round"), 4);
        } else {
            EXPECT_EQ(Count("Round"), 4);
            EXPECT_EQ(rack.numberOfBullets, 0);
            EXPECT_EQ(shown, 0);
        }
        // The rounds outlive the rack that fired them and would be counted in the next pass.
        for (const auto round : engine::FindAllWithTag("Round")) engine::DestroyImmediate(round);
        engine::DestroyImmediate(rack.Object());
    }
}

TEST_F(FlightTest, AGroundBurstLandsFansItsRoundsAboutItsHeadingOnceAndRisesAgain) {
    // The second pass has no Bullet to fire: the landing must still run its course and mark the
    // special as used, with an empty fan.
    for (const bool withRound : {true, false}) {
        IWeapon& burst = *Build(Format(R"({{"position": [0, 3, 0], "rotation": [0, 30, 0], "components": {{"IWeapon": {{
            "numberOfBullets": 3, "angleBetweenBullets": 10, "floatHeight": 3{0}}}}}}})",
                                       withRound ? R"(, "Bullet": {"tag": "Spark"})" : ""))
                              .GetComponent<IWeapon>();
        // Called once a frame; false when `done` took longer than `frames`.
        const auto flareUntil = [&](auto done, int frames) {
            for (int frame = 0; frame < frames && !done(); ++frame) {
                burst.Flare();
                RunFrames(1);
            }
            return done();
        };
        // It sinks at five times its height a second, at 48 frames a second.
        EXPECT_TRUE(flareUntil([&] { return burst.Object().Position().y == 0; }, 11));
        EXPECT_TRUE(burst.landed);
        EXPECT_TRUE(burst.usedSpecial) << "with a round: " << withRound;
        std::vector<float> headings;
        for (const auto spark : engine::FindAllWithTag("Spark")) {
            headings.push_back(std::round(spark->EulerAngles().y));
            EXPECT_FLOAT_EQ(spark->Position().y, 0.5f);
        }
        std::ranges::sort(headings);
        // Three rounds 10 degrees apart, centred on the heading of 30: 20, 30 and 40. They are
        // rounded and sorted because neither exact angles nor the order of the search matter.
        const std::vector<float> fan = withRound ? std::vector<float>{20, 30, 40} : std::vector<float>{};
        EXPECT_EQ(headings, fan);

        EXPECT_TRUE(flareUntil([&] { return burst.Object().Position().y > 1; }, 12));
        EXPECT_EQ(std::ssize(engine::FindAllWithTag("Spark")), withRound ? 3 : 0) << "one fan a landing";
        // Both flags have to clear once it is up again, since a usedSpecial left set would keep
        // the next landing from firing.
        EXPECT_TRUE(flareUntil([&] { return !burst.landed; }, 16));
        EXPECT_FALSE(burst.usedSpecial);
        EXPECT_EQ(burst.attackCount, 0);
        for (const auto spark : engine::FindAllWithTag("Spark")) engine::DestroyImmediate(spark);
        engine::DestroyImmediate(burst.Object());
    }
}

TEST_F(FlightTest, ASeekerMarksItsLockWithItsTextureAndTheTargetsNameAndDistance) {
    const auto camera = Build(R"({"tag": "MainCamera", "components": {"Camera": {}}})").GetComponent<engine::Camera>();
    Build(R"({"name": "Drone", "tag": "Enemy", "position": [0, 3, 12]})");
    Build(R"({"components": {"IWeaponLauncher": {"OnActive": true, "Seeker": true, "TimeToLock": 0.1,
        "TargetLockedTexture": "Sprites/UI/Ring"}}})");
    // Longer than the 0.1 second needed to lock, so the marker is due by the time the overlay is
    // collected.
    RunFor(0.3f);
    engine::Batch2D batch;
    engine::Overlay::Collect(batch);
    const Vec2 centre(camera->WorldToScreenPoint({0, 3, 12}));
    // The target must stand clearly off the middle of the screen, or a marker drawn with its
    // height flipped could pass for a correct one.
    ASSERT_GT(centre.y, engine::Screen::Height() / 2 + 50) << "above the middle";
    std::vector<Vec2> marker;
    std::vector<Vec2> label;
    // The marker and label are told apart by how they are painted: text runs have a distance edge,
    // the texture has none. Positions are gathered per index, so each quad counts six times.
    for (const engine::Batch2D::Run& run : batch.Runs()) {
        for (std::uint32_t index = run.firstIndex; index < run.firstIndex + run.indexCount; ++index) {
            const engine::Vertex2D& vertex = batch.Vertices()[batch.Indices()[index]];
            if (run.paint.texture && !run.paint.distanceEdge) marker.push_back(vertex.position);
            if (run.paint.distanceEdge && vertex.color == Color{1, 0, 0, 1}) label.push_back(vertex.position);
        }
    }
    ASSERT_FALSE(marker.empty());
    const auto middle = [](const std::vector<Vec2>& points) {
        Vec2 sum{0};
        for (const Vec2& point : points) sum += point;
        return sum / static_cast<float>(points.size());
    };
    EXPECT_THAT(Vec3(middle(marker), 0), IsNear(Vec3(centre, 0), 1.0f)) << "centred on the target";
    // "Drone 12m." in red (12.4 m away), from 40 pixels right of it, below its height.
    EXPECT_EQ(label.size(), 9u * 6) << "a quad for each of its nine marks";
    for (const Vec2& point : label) {
        EXPECT_GT(point.x, centre.x + 36);
        EXPECT_LT(point.x, centre.x + 240);
        EXPECT_LE(point.y, centre.y + 1);
        EXPECT_GT(point.y, centre.y - 30);
    }
}

TEST_F(FlightTest, ALauncherReloadsWhenEmptyButNeverWithEndlessAmmunition) {
    IWeaponController& controller = *Build(R"({"components": {"IWeaponController": {}}, "children": [
        {"name": "Pod", "components": {"IWeaponLauncher": {"Missile": {"tag": "Round"}, "ReloadTime": 1}}},
        {"name": "Endless", "components": {"IWeaponLauncher": {"Missile": {"tag": "Round"}, "InfinityAmmo": true}}}]})")
                                         .GetComponent<IWeaponController>();
    const auto shootFor = [&](float seconds) {
        // Asks for a launch every frame, so the launcher's own pace and reload limit the rounds.
        for (const float end = Time::Now() + seconds; Time::Now() < end; RunFrames(1)) controller.LaunchWeapon();
    };
    IWeaponLauncher& pod = *controller.WeaponLists.at(0);
    // The 2.5 seconds are enough to spend all ten rounds, after which further requests must fire
    // nothing while it reloads.
    shootFor(2.5f);
    EXPECT_EQ(Count("Round"), 10);
    EXPECT_TRUE(pod.Reloading);
    RunFor(1.1f);
    EXPECT_FALSE(pod.Reloading);
    EXPECT_EQ(pod.Ammo, 10);

    controller.SwitchWeapon();
    IWeaponLauncher& endless = *controller.GetCurrentWeapon();
    shootFor(4);
    EXPECT_FALSE(endless.Reloading);
    // The pod's ten rounds are still in the scene, so more than twenty means the endless launcher
    // has fired more than a full load.
    EXPECT_GT(Count("Round"), 20);
}

// The flag lives in the preferences, shared by all missiles and kept between them. A missile
// without a target must neither clear a lock that another one holds nor raise one itself.
TEST_F(FlightTest, AMissileAtThePlayerHoldsTheSharedLockFlag) {
    SceneObject& player = Build(R"({"name": "Player", "position": [0, 0, 100]})");
    const auto launch = [&](bool atPlayer) {
        SceneObject& missile = Build(R"({"components": {"Rigidbody": {"useGravity": false}, "IMoverMissile": {}}})");
        auto& mover = *missile.GetComponent<IMoverMissile>();
        mover.Player = player;
        if (atPlayer) mover.Target = player;
        return Ref<SceneObject>(missile);
    };
    const Ref<SceneObject> first = launch(true);
    RunFrames(3);
    EXPECT_EQ(platform::Preferences::GetInt(IMoverMissile::kLockKey), 1);
    launch(false);
    RunFrames(3);
    EXPECT_EQ(platform::Preferences::GetInt(IMoverMissile::kLockKey), 1);
    engine::DestroyImmediate(first);
    // Reset by hand after the first missile is gone, so that a 1 read below could only have come
    // from a missile that is not aimed at the player.
    platform::Preferences::SetInt(IMoverMissile::kLockKey, 0);
    launch(false);
    RunFrames(3);
    EXPECT_EQ(platform::Preferences::GetInt(IMoverMissile::kLockKey), 0);
}

TEST_F(FlightTest, AHomingMissileInsideItsFocusFliesStraightPastTheTarget) {
    // At 4 units the target is already inside the focus distance when the missile starts. At 10
    // units a second it is about 10 along after one second, well past the target.
    Build(R"({"tag": "Drone", "position": [0, 0, 4]})");
    SceneObject& missile = Build(R"({"components": {"HomingMissile": {"targetTag": "Drone", "speed": 10}}})");
    RunFor(1);
    EXPECT_FALSE(missile.GetComponent<HomingMissile>()->isFollowingTarget);
    EXPECT_GT(missile.Position().z, 8);
    EXPECT_NEAR(missile.Position().x, 0, 1e-3f);
}

TEST_F(FlightTest, OnlyRoundsTaggedBulletHurtAUnitByTheirSpeedOverItsToughness) {
    struct Case {
        const char* component;
        const char* tag;
        // Health lost to a hit at 20 units a second: all 20 for Damage, a fifth of that for the
        // tougher Tank, nothing for another tag.
        float lossPer20;
    };
    for (const Case& each : {Case{"Damage", "Bullet", 20}, Case{"Tank", "Bullet", 4}, Case{"Damage", "Stone", 0}}) {
        SceneObject& unit = Build(Format(R"({{"position": [0, 0, 0], "components": {{"BoxCollider": {{"size": 2}},
            "Rigidbody": {{"isKinematic": true}}, "{0}": {{}}}}}})",
                                         each.component));
        // The gap to the box is 3 - 1 - 0.2 = 1.8 units, covered in about 0.09 seconds at speed
        // 20, so half a second includes the hit.
        SceneObject& round = Build(Format(R"({{"tag": "{0}", "position": [0, 0, -3], "components": {{
            "SphereCollider": {{"radius": 0.2}}, "Rigidbody": {{"useGravity": false}}}}}})",
                                          each.tag));
        round.GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 20});
        // The log runs on through the cases, so only the difference belongs to this one.
        const int logged = CountLogged("Hit100");
        RunFor(0.5f);
        const float health =
            unit.GetComponent<Damage>() ? unit.GetComponent<Damage>()->Health : unit.GetComponent<Tank>()->Health;
        EXPECT_NEAR(health, 100 - each.lossPer20, 1.5f) << each.component << " " << each.tag;
        // The health as the hit found it.
        EXPECT_EQ(CountLogged("Hit100") - logged, each.lossPer20 > 0 ? 1 : 0) << each.component << " " << each.tag;
        engine::DestroyImmediate(unit);
        engine::DestroyImmediate(round);
    }
}

TEST_F(FlightTest, ABadlyDamagedTankStopsForGoodAndSmokes) {
    SceneObject& far = Build(R"({"name": "Far", "position": [0, 0, 100]})");
    Tank& tank = *Build(R"({"components": {"Tank": {"Health": 25, "Smoke": "Smoke"}},
        "children": [{"name": "Smoke", "active": false}]})")
                      .GetComponent<Tank>();
    // A waypoint 100 units ahead gives the tank somewhere to go, so standing still can only come
    // from its damage.
    tank.waypoints = {far};
    RunFor(1);
    EXPECT_TRUE(tank.wait);
    EXPECT_TRUE(tank.Smoke->IsActive());
    EXPECT_LT(tank.Object().Position().z, 0.5f);
}

TEST_F(FlightTest, APatrolVisitsItsPointsInTurnWithoutBrakingAtThem) {
    SceneObject& unit = *Build(R"({"components": {"NavMeshSurface": {"size": [80, 20, 80]}}, "children": [
        {"position": [0, -1, 0], "components": {"BoxCollider": {"size": [80, 2, 80]}}},
        {"name": "P0", "position": [20, 0, 0]}, {"name": "P1", "position": [20, 0, 20]},
        {"name": "P2", "position": [0, 0, 20]},
        {"name": "Unit", "components": {"NavMeshAgent": {"speed": 6, "acceleration": 8}, "BoxCollider": {},
         "TankMove": {"points": ["P0", "P1", "P2"]}}}]})")
                             .FindChild("Unit");
    std::vector<std::string> visited;
    float slowest = 1000;
    Vec3 last = unit.Position();
    // Ends at the fourth visit, which shows the round closing from P2 back to P0. A point is noted
    // once however many frames are spent near it, as the last name is not repeated.
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vec3 now = unit.Position();
            // The exchange hands back the previous position while storing the new one, so each
            // frame's speed is measured from the last frame's movement.
            const float speed = glm::distance(now, std::exchange(last, now)) / Time::Delta();
            for (const char* point : {"P0", "P1", "P2"}) {
                const bool near = glm::distance(now, engine::FindByName(point)->Position()) < 1;
                if (near && (visited.empty() || visited.back() != point)) visited.push_back(point);
            }
            // Up to its speed on the first leg, it keeps it round every point it passes.
            if (!visited.empty()) slowest = std::min(slowest, speed);
            return visited.size() == 4;
        },
        40));
    EXPECT_THAT(visited, testing::ElementsAre("P0", "P1", "P2", "P0"));
    // Slowing to a stop at a point would bring this near 0; the agent's full speed is 6.
    EXPECT_GT(slowest, 4.5f);
}

// The camera ends 5 above and 10 behind along the world's z axis, (20, 15, -5) for a plane at (20,
// 10, 5). The plane's 70 degree turn must have no effect on it.
TEST_F(FlightTest, TheChaseCameraSettlesBehindAndAboveOnAFixedHeading) {
    SceneObject& plane = Build(R"({"name": "Plane", "position": [20, 10, 5], "rotation": [0, 70, 0]})");
    SceneObject& eye = Build(R"({"components": {"Flight.CameraFollow": {}}})");
    eye.GetComponent<CameraFollow>()->target = plane;
    RunFor(6);
    EXPECT_NEAR(eye.Position().x, 20, 0.05f);
    EXPECT_NEAR(eye.Position().y, 15, 0.05f);
    EXPECT_NEAR(eye.Position().z, -5, 0.05f);
}

TEST_F(FlightTest, TheChaseCameraTurnsTheShorterWayRound) {
    SceneObject& plane = Build(R"({"name": "Plane", "position": [0, 10, 0]})");
    SceneObject& eye = Build(R"({"position": [0, 15, -10], "components": {"Flight.CameraFollow": {}}})");
    eye.GetComponent<CameraFollow>()->target = plane;
    // From 10 degrees to 0 is 350 degrees one way round and 10 the other.
    eye.SetEulerAngles({0, 10, 0});
    RunFrames(1);
    // DeltaAngle gives a signed difference, so a step past zero would show as negative instead of
    // as nearly 360. Going the long way round would give more than 10.
    const float heading = engine::DeltaAngle(0, eye.EulerAngles().y);
    EXPECT_GT(heading, 0);
    EXPECT_LT(heading, 10);
}

TEST_F(FlightTest, TheDemoTurretTurnsToTheNearestTaggedTargetInRangeAndFiresOnceLinedUp) {
    // Far is beyond the range of 80, and Untagged is closest but lacks the tag. That leaves Near,
    // about 42 units away on the diagonal.
    Build(R"({"name": "Far", "tag": "Drone", "position": [0, 0, 150]})");
    Build(R"({"name": "Near", "tag": "Drone", "position": [30, 0, 30]})");
    Build(R"({"name": "Untagged", "position": [-5, 0, 5]})");
    SceneObject& turret = Build(R"({"name": "Flak", "components": {"AILook": {"TargetTag": ["Drone"], "Range": 80,
        "FireRate": 0.5, "Bullet": "Templates/Aircraft/Parts/Tracer"}}})");
    // The turret starts facing away from that diagonal, so it must hold its fire in the first
    // frame.
    RunFrames(1);
    EXPECT_EQ(Count("Bullet"), 0);

    RunFor(3);
    EXPECT_LT(engine::Angle(turret.Forward(), Vec3{1, 0, 1}), 5);
    const int fired = Count("Bullet");
    EXPECT_GE(fired, 1);
    RunFor(1);
    EXPECT_GT(Count("Bullet"), fired);
}

TEST_F(FlightTest, TheOrbitCameraTurnsWithTheDragAndZoomsWithinItsLimits) {
    SceneObject& model = Build(R"({"name": "Model", "position": [0, 2, 0]})");
    SceneObject& eye =
        Build(R"({"components": {"OrbitCamera": {"distance": 20, "distanceMin": 5, "distanceMax": 30}}})");
    eye.GetComponent<OrbitCamera>()->target = model;
    RunFor(3);
    EXPECT_NEAR(glm::distance(eye.Position(), Vec3(0, 2, 0)), 20, 0.05f);
    const Vec3 before = eye.Position();

    // The pointer is placed and pressed in one frame and moved in the next, so the drag is exactly
    // 200 pixels sideways. With no vertical movement the camera's height has to stay as it was.
    engine::InputFeed::MovePointer({100, 100});
    engine::InputFeed::SetKey(engine::Key::Pointer, true);
    RunFrames(1);
    engine::InputFeed::MovePointer({300, 100});
    RunFrames(1);
    engine::InputFeed::SetKey(engine::Key::Pointer, false);
    RunFrames(1);
    EXPECT_GT(glm::distance(eye.Position(), before), 1);
    EXPECT_NEAR(eye.Position().y, before.y, 0.05f);

    // Ten notches outward are meant to overshoot, so that the distance of 30 comes from
    // distanceMax and not from the amount scrolled.
    for (int notch = 0; notch < 10; ++notch) {
        engine::InputFeed::Scroll(-1);
        RunFrames(1);
    }
    RunFor(3);
    EXPECT_NEAR(glm::distance(eye.Position(), Vec3(0, 2, 0)), 30, 0.05f);
}

}  // namespace
}  // namespace tests
