/*
 * Places vehicles in small levels, shoots at them and checks what breaks, who dies and how they
 * drive or fire. Play builds a level from two lists of JSON pieces, with the vehicles that carry
 * soldiers in the second, and At writes a piece from a template's path and an optional position.
 * References to parts are taken before the shots, because a hit can tear a part loose or destroy
 * it, and a Ref to a destroyed object tests false. EnemyVehicleTest runs one check over a table of
 * vehicles, while the other cases each pursue a rule of their own.
 */
#include "engine/path/PathMover.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/vehicle/CarController.h"
#include "engine/render/drawables/Renderer.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/receivers/Hit_Car.h"
#include "game/combat/weapons/RocketGun.h"
#include "game/enemies/tanks/EnemyBullet.h"
#include "game/enemies/tanks/TankController.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/levels/LevelManager.h"
#include "tests/scenarios/FieldTest.h"

namespace tests {
namespace {

using namespace game;
using testing::Contains;
using VehiclesTest = FieldTest;

struct EnemyVehicle {
    const char* path;
    // The count that the wreck must add to. It also names the case, so a row may appear just once
    // in the table.
    TargetUIs row;
    // Soldiers aboard: all must survive the round and none the rocket.
    int riders;
};

class EnemyVehicleTest : public FieldTest, public testing::WithParamInterface<EnemyVehicle> {};
// The gunboat's entry, for instance, runs as the case "Ship" and expects two soldiers before the
// rocket.
INSTANTIATE_TEST_SUITE_P(Vehicles, EnemyVehicleTest,
                         testing::Values(EnemyVehicle{"Vehicles/Jeep", TargetUIs::Car, 1},
                                         EnemyVehicle{"Vehicles/Truck", TargetUIs::Truck, 1},
                                         EnemyVehicle{"Vehicles/Tank", TargetUIs::Tank, 1},
                                         EnemyVehicle{"Vehicles/Gunboat", TargetUIs::Ship, 2},
                                         EnemyVehicle{"Vehicles/Train", TargetUIs::Train, 2},
                                         EnemyVehicle{"Hazards/Barracks", TargetUIs::Building, 1}),
                         [](const auto& info) { return std::string(engine::EnumName(info.param.row)); });

TEST_P(EnemyVehicleTest, ShrugsOffARoundAndComesApartUnderARocket) {
    Play("", R"({"rotation": [0, 30, 0], "children": [)" + At(GetParam().path) + "]}");
    const Ref<SceneObject> piece = Find("Pieces")->Child(0);
    // Copied by value, because after the rocket the piece must lie more than 2 away from this
    // spot.
    const Vec3 before = piece->Position();

    // The round comes first, since a vehicle wrecked by the rocket could no longer show that it
    // withstands one.
    Shoot("Sniper", "vehicle");
    EXPECT_FALSE(IsLoose(piece));
    EXPECT_EQ(Soldiers(), GetParam().riders);

    Frame(Format("vehicle-{0}", engine::EnumName(GetParam().row)));
    Shoot("Rocket", "vehicle");
    Do("wait 3");
    Frame(Format("vehicle-{0}-wrecked", engine::EnumName(GetParam().row)));
    EXPECT_EQ(Destroyed(GetParam().row), 1);
    EXPECT_EQ(Soldiers(), 0);
    EXPECT_GT(glm::distance(piece->Position(), before), 2);
}

// What the level layout check counts on: the rocket's blast round the vehicle's middle, and no farther.
TEST_F(VehiclesTest, ARocketIntoAJeepTakesItsRiderAndWhoeverStandsWithinTheBlastButNoOneBeyond) {
    // Taken from the weapon itself, so the riflemen move with the radius: one stands 3 inside it
    // and the other 2 beyond.
    const float reach = RocketGun::kBlastRadius;
    Play("", At("Vehicles/Jeep") + "," + At("Spawners/Rifleman", {reach - 3, 0, 0}) + "," +
                 At("Spawners/Rifleman", {reach + 2, 0, 0}));
    // The rider and the two riflemen. Without this count, a rider who never appeared would pass
    // for one killed.
    ASSERT_EQ(Soldiers(), 3);

    Shoot("Rocket", "vehicle");
    Do("wait 2");
    ASSERT_EQ(Soldiers(), 1);
    // The survivor has to be the rifleman placed at reach + 2; the nearer one, at reach - 3, would
    // fail this comparison.
    EXPECT_GT(EnemyManager::Instance()->enemyList.back()->Position().x, reach);
}

TEST_F(VehiclesTest, OnlyARocketOnACivilianCarLosesTheLevel) {
    Play(At("Vehicles/CivilianCar"));
    // The sniper goes first because a defeat ends the attempt. The wait gives a late defeat time
    // to show.
    Shoot("Sniper", "civilian");
    Do("wait 3");
    EXPECT_THAT(Listed("screens"), testing::Not(Contains("Defeat")));

    Shoot("Rocket", "civilian");
    Do("until screens=Defeat 5");
    Do("wait 1");
    EXPECT_THAT(Listed("texts"), Contains("Civilian Harm Prohibited!"));
    Frame("civilian-defeat");
}

TEST_F(VehiclesTest, AJeepCarriesItsRiderUntilADetonationWrecksIt) {
    // The road is a named piece of the first list, and the jeep's PathMover refers to it by that
    // name.
    Play(R"({"name": "Road", "components": {"WaypointPath": {"points": [[-5, 0, 3], [5, 0, 3]]}}},)" +
             At("Hazards/Barrel"),
         R"({"template": "Templates/Vehicles/Jeep", "components": {"PathMover": {"path": "Road"}}})");
    const Ref<SceneObject> jeep = Find("Jeep");
    const Ref<SceneObject> rider = Find("Rider")->Child(0);
    Do("wait 3");
    EXPECT_TRUE(jeep->GetComponent<engine::PathMover>()->IsMoving());
    // After three seconds of driving, a rider left behind at the start would be farther off than
    // this.
    EXPECT_LT(glm::distance(rider->Position(), jeep->Position()), 2);

    // The shot is aimed at the barrel, so the jeep's wreck and the rider's death come from the
    // detonation alone.
    Shoot("Sniper", "Barrel");
    EXPECT_FALSE(jeep->GetComponent<engine::PathMover>()->IsMoving());
    EXPECT_EQ(Soldiers(), 0);
    EXPECT_EQ(Destroyed(TargetUIs::Car), 1);
}

TEST_F(VehiclesTest, ATankTurnsFiresEveryThreeSecondsAndDies) {
    // The tank is turned by 90 degrees, so its gun starts well off the player and the later aim
    // has to come from the turret turning.
    Play(At("Hazards/Crate", {-4, 0, 0}), R"({"template": "Templates/Vehicles/Tank", "rotation": [0, 90, 0]})");
    const Ref<SceneObject> turret = Find("Turret");
    const Ref<SceneObject> muzzle = Find("FirePoint");
    // Returns when new shells appeared during the given time. Shells already in flight are put
    // into seen first, so they are not counted, and a time is exact to one frame.
    const auto timesOfShells = [this](float seconds) {
        std::vector<float> times;
        std::vector<Ref<EnemyBullet>> seen = engine::FindAllOfType<EnemyBullet>();
        for (const float end = Time::Now() + seconds; Time::Now() < end; m_driver->RunFrame()) {
            for (const auto shell : engine::FindAllOfType<EnemyBullet>()) {
                if (std::ranges::count(seen, shell) > 0) continue;
                seen.push_back(shell);
                times.push_back(Time::Now());
            }
        }
        return times;
    };
    // The angle in degrees between the barrel's direction and the line from the muzzle to the
    // player.
    const auto aimOff = [&] {
        return engine::Angle(muzzle->Forward(), PlayerController::Instance()->Object().Position() - muzzle->Position());
    };
    // Left alone, the tank neither fires nor turns; the round at its turret is what rouses it.
    EXPECT_THAT(timesOfShells(5), testing::IsEmpty());
    EXPECT_GT(aimOff(), 45);

    Shoot("Sniper", "Turret");
    // Three shells at intervals of 3 seconds span 6, so 12 seconds leave up to 6 for turning and
    // the first shot.
    const std::vector<float> times = timesOfShells(12);
    Frame("tank-firing");
    ASSERT_GE(times.size(), 3);
    EXPECT_NEAR(times[1] - times[0], 3, 0.1f);
    EXPECT_NEAR(times[2] - times[1], 3, 0.1f);
    EXPECT_LT(aimOff(), 10);

    Shoot("Rocket", "vehicle");
    EXPECT_TRUE(turret->GetComponent<TankController>()->m_isDead);
    EXPECT_TRUE(IsLoose(turret));
    Frame("tank-dead");
    // Seven seconds cover two firing intervals, so a turret that was still alive would be caught.
    EXPECT_THAT(timesOfShells(7), testing::IsEmpty());
    Frame("tank-wreck");
}

TEST_F(VehiclesTest, ABuggyDrivesItsRound) {
    Play(R"({"name": "A", "position": [-12, 0, -6]}, {"name": "B", "position": [12, 0, 6]},
            {"template": "Templates/Vehicles/Buggy", "components": {"CarAIControl": {"waypoints": ["A", "B"]}}})");
    for (const char* waypoint : {"B", "A"}) {
        // A and B are 24 apart in x and 12 in z, about 26.8 in all, so being within 5 of one
        // cannot count as having reached the other.
        const auto isThere = [&] { return glm::distance(Find("Buggy")->Position(), Find(waypoint)->Position()) < 5; };
        EXPECT_TRUE(m_driver->RunUntil(isThere, 20)) << waypoint;
    }
}

TEST_F(VehiclesTest, ABuggyShedsItsPartsStageByStageAndExplodesOnce) {
    Play(At("Vehicles/Buggy"));
    const auto buggy = Find("Buggy")->GetComponent<Hit_Car>();
    // The parts in the order they must come off, each with the arrow's colour after that hit:
    // green, yellow, then red.
    const std::vector<std::tuple<Ref<SceneObject>, Color>> stages{
        {Find("Wing"), Color{0, 1, 0}},
        {Find("LeftDoor"), Color{1, 0.92156863f, 0.015686275f}},
        {Find("Nose"), Color{1, 0, 0}}};
    for (const auto& [part, color] : stages) {
        EXPECT_FALSE(IsLoose(part));
        Shoot("Sniper", "Buggy");
        EXPECT_TRUE(IsLoose(part));
        EXPECT_EQ(buggy->arrow->GetComponent<engine::Renderer>()->color, color);
    }

    Shoot("Sniper", "Buggy");
    EXPECT_FALSE(buggy->arrow->IsActive());
    EXPECT_FALSE(buggy->GetComponent<engine::CarController>()->IsEnabled());
    // The fourth hit has already blown the buggy up. Calling ExplodeCar again must add nothing,
    // which the unchanged number of children shows.
    const int children = buggy->Object().ChildCount();
    buggy->ExplodeCar();
    EXPECT_EQ(buggy->Object().ChildCount(), children);

    Do("wait 11");
    // The Refs turn false once the buggy and its shed parts have been cleared away.
    EXPECT_FALSE(buggy);
    for (const auto& [part, color] : stages) EXPECT_FALSE(part);
}

TEST_F(VehiclesTest, ARocketCostsABuggyNoMoreThanARound) {
    Play(At("Vehicles/Buggy"));
    const auto buggy = Find("Buggy")->GetComponent<Hit_Car>();
    const int full = buggy->health;
    Shoot("Rocket", "Buggy");
    // A rocket takes 10 health and one part, so the buggy goes on driving with its arrow showing,
    // as after the first round in the case above.
    EXPECT_EQ(buggy->health, full - 10);
    EXPECT_TRUE(IsLoose(Find("Wing")));
    EXPECT_TRUE(buggy->arrow->IsActive());
    EXPECT_TRUE(buggy->GetComponent<engine::CarController>()->IsEnabled());
}

TEST_F(VehiclesTest, ARoundInItsEngineBringsAHelicopterDownAtItsSpeed) {
    // The lane runs level at height 8 and is 68 long, so at speed 1 the helicopter is still flying
    // along it when hit.
    Play(R"({"name": "Lane", "components": {"WaypointPath": {"points": [[-8, 8, 0], [60, 8, 0]]}}})", R"({
        "components": {"PathMover": {"path": "Lane", "speed": 1}},
        "children": [
            {"name": "Engine", "tag": "Helicopter", "components": {
                "BoxCollider": {"size": 2}, "Rigidbody": {"isKinematic": true}, "ExplosionObjects": {}}},
            {"name": "Cabin", "position": [0, 0, 3], "components": {
                "BoxCollider": {}, "Rigidbody": {"isKinematic": true},
                "Hit_Vehicle": {"_vehicleType": "Heli", "_objectState": "Enemy"}}},
            {"template": "Templates/Vehicles/Parts/Rider", "position": [0, -1, -3]}]})");
    Shoot("Sniper", "Engine");
    EXPECT_EQ(Destroyed(TargetUIs::Heli), 1);
    EXPECT_EQ(Soldiers(), 0);
    const Vec3 velocity = Find("Cabin")->GetComponent<engine::Rigidbody>()->Velocity();
    // The fall keeps the path's speed of 1 along x while gravity pulls the cabin down, so the
    // wreck does not drop straight from where it was hit.
    EXPECT_NEAR(velocity.x, 1, 0.3f);
    EXPECT_LT(velocity.y, 0);
}

TEST_F(VehiclesTest, ARetryLeavesNothingOfTheLastAttempt) {
    Play(At("Hazards/BarrelStack", {-3, 0, 0}) + "," + At("Vehicles/CivilianCar", {10, 0, 0}) + "," +
             At("Hazards/Crate", {-8, 0, -3}) + "," + At("Vehicles/Buggy", {12, 0, 8}) + "," +
             R"({"name": "Loose crate", "template": "Templates/Hazards/Crate", "position": [-12, 0, 4],
                 "components": {"Hit_Box": {"setMainParent": true}}})",
         At("Vehicles/Jeep", {2, 0, 6}) + "," + At("Vehicles/Tank", {0, 0, 30}));
    // Counts the drawn objects by name. Comparing two such maps reveals both debris left over and
    // pieces that did not come back.
    const auto census = [] {
        std::map<std::string, int> models;
        for (const auto drawn : engine::FindAllOfType<engine::Drawable>()) ++models[drawn->Object().Name()];
        return models;
    };
    const auto fresh = census();
    // A box that leaves its place in the props still belongs to the level.
    EXPECT_TRUE(Find("Loose crate")->Parent() == Managers::LevelManager::LevelObject());
    Frame("retry-before");

    // The explosion rouses the tank, and the case waits for a shell in the air before the rocket
    // brings the defeat. The retry thus has debris, a wreck and a shell to clear.
    Shoot("Sniper", "explosive");
    ASSERT_TRUE(m_driver->RunUntil([] { return bool(engine::FindOfType<EnemyBullet>()); }, 10));
    Shoot("Rocket", "civilian");
    Do("until screens=Defeat 5");
    Do("advance");
    Frame("retry-after");
    EXPECT_EQ(census(), fresh);
}

}  // namespace
}  // namespace tests
