/*
 * Plays aircraft through whole scenarios and checks flight mode, ammunition, height and what is
 * left in the scene. The field tests hand Play the JSON of their props, find the objects by name
 * and keep references to their flight components. The demo tests instead name the scene in the
 * options and then launch. Time passes only through the driver: Do("wait …") runs a fixed span,
 * while RunUntil polls a condition up to a limit in seconds. Values to compare, such as a height
 * or a speed, are therefore read before the next wait.
 */
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/world/Terrain.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/enemies/flight/FlightAI.h"
#include "game/enemies/flight/FlightProjectiles.h"
#include "game/enemies/flight/FlightWeapons.h"
#include "game/enemies/waves/EnemyManager.h"
#include "tests/scenarios/FieldTest.h"

namespace tests {
namespace {

using namespace game;
using Flight::FlightAI;
using AircraftTest = FieldTest;

// Builds the JSON of a node tagged "Waypoint" with one child for each point, in flying order.
// Patrol("Beat", {{-14, 16, 30}, {14, 16, 30}}) gives two children, at x -14 and x 14; an empty
// list gives an empty "children" array. The doubled braces are Format's escape for the literal
// braces of the JSON.
std::string Patrol(std::string_view name, const std::vector<Vec3>& points) {
    std::string children;
    for (const Vec3& point : points) {
        // The comma goes before each point but the first, since JSON allows none after the last.
        if (!children.empty()) children += ",";
        children += Format(R"({{"position": [{0}, {1}, {2}]}})", point.x, point.y, point.z);
    }
    return Format(R"({{"name": "{0}", "tag": "Waypoint", "children": [{1}]}})", name, children);
}

TEST_F(AircraftTest, AHelicopterPatrolsAttacksWhenAlertedAndFallsToARocket) {
    Play(Patrol("Beat", {{-14, 16, 30}, {14, 16, 30}}) + "," + At("Hazards/Crate", {-8, 0, -14}),
         R"({"template": "Templates/Aircraft/Helicopter", "position": [-14, 16, 30], "rotation": [0, 90, 0]})");
    const Ref<SceneObject> helicopter = Find("Helicopter");
    const auto flight = helicopter->GetComponent<FlightAI>();
    ASSERT_TRUE(flight);
    // The inner lambda outlives this call, so it copies x and takes only the helicopter by
    // reference. isAt(14) holds while x lies between 8 and 20.
    const auto isAt = [&](float x) { return [&, x] { return std::abs(helicopter->Position().x - x) < 6; }; };
    // The helicopter starts at x -14, so the far end is asked for first; isAt(-14) would hold at
    // once and prove no flight.
    EXPECT_TRUE(m_driver->RunUntil(isAt(14), 20));
    Frame("heli-patrol");
    EXPECT_TRUE(m_driver->RunUntil(isAt(-14), 20));
    EXPECT_EQ(flight->AirInfo.mode, FlightAI::Mode::Waypoint);
    // No round may be in the air yet, or the wait after the alert would be met by an old one.
    EXPECT_FALSE(engine::FindOfType<Flight::IMoverBullet>());

    Shoot("Rocket", "Crate");
    EXPECT_EQ(flight->targetSet.TargetTag, "Player");
    ASSERT_TRUE(m_driver->RunUntil([] { return bool(engine::FindOfType<Flight::IMoverBullet>()); }, 10));
    EXPECT_EQ(flight->AirInfo.mode, FlightAI::Mode::Combat);
    Do("wait 3");
    Frame("heli-attack");
    EXPECT_LT(flight->weapons.GunAmmo, 600);

    Shoot("Rocket", "vehicle");
    Frame("heli-hit");
    EXPECT_FALSE(flight->IsEnabled());
    EXPECT_EQ(flight->AirInfo.mode, FlightAI::Mode::EngineOff);
    // Read after the hit, so that only the fall counts: from a height of 14 it must be below 12
    // two seconds later.
    const float height = helicopter->Position().y;
    Do("wait 2");
    EXPECT_LT(helicopter->Position().y, height - 2);
    Frame("heli-fallen");
    EXPECT_EQ(Soldiers(), 0);
    EXPECT_EQ(Destroyed(TargetUIs::Heli), 1);
}

TEST_F(AircraftTest, AJetTakesOffFightsWithMissilesThatHitAndLandsWhenItsFuelRunsLow) {
    Play(Patrol("Circuit", {{-14, 25, 30}, {14, 25, 30}}) + "," +
         R"({"template": "Templates/Aircraft/Jet", "active": false, "position": [-3, 0.3, -12],
             "components": {"FlightAI": {"targetSet": {"TargetTag": "Player"}, "Fuel": {"UnlimitFuel": false, "Fuel": 32}}}})");
    const Ref<SceneObject> jet = Find("Props")->FindChild("Jet");
    // The jet is loaded inactive and woken here, so the one second allowed for reaching TakeOff
    // runs from this point.
    jet->SetActive(true);
    const auto flight = jet->GetComponent<FlightAI>();
    ASSERT_TRUE(flight);
    const auto inMode = [&](FlightAI::Mode mode) { return [&, mode] { return flight->AirInfo.mode == mode; }; };
    ASSERT_TRUE(m_driver->RunUntil(inMode(FlightAI::Mode::TakeOff), 1));
    EXPECT_TRUE(flight->Sensors.Gears);
    EXPECT_LT(jet->Position().y, 1);
    Frame("jet-takeoff");
    EXPECT_TRUE(m_driver->RunUntil([&] { return !flight->Sensors.Gears && jet->Position().y > 10; }, 5));

    // Where each missile ended, against where the avatar stands.
    const Vec3 avatar = PlayerController::Instance()->Object().Position();
    // Missiles still flying, each with the place where it was last seen. The place has to be kept
    // here because a missile that is gone can no longer be asked for it.
    std::vector<std::pair<Ref<Flight::IMoverBullet>, Vec3>> lastSeen;
    std::vector<float> misses;
    std::vector<float> launches;
    std::vector<float> flights;
    // Runs at each poll of RunUntil. The first loop adds new missiles and updates the known ones;
    // the second moves those that have ended from lastSeen into misses and flights. It is true
    // once two have ended.
    const auto followMissiles = [&] {
        for (const auto missile : engine::FindAllOfType<Flight::IMoverBullet>()) {
            const auto seen = std::ranges::find(lastSeen, missile, &decltype(lastSeen)::value_type::first);
            if (seen != lastSeen.end()) {
                seen->second = missile->Object().Position();
            } else {
                lastSeen.emplace_back(missile, missile->Object().Position());
                launches.push_back(Time::Now());
            }
        }
        for (auto seen = lastSeen.begin(); seen != lastSeen.end();) {
            // The reference is tested before it is followed, as it may be empty by now. A missile
            // counts as ended when it is gone or its object has been switched off.
            if (seen->first && seen->first->Object().IsActive()) {
                ++seen;
                continue;
            }
            if (misses.empty()) Frame("jet-missile-hit");
            misses.push_back(glm::distance(seen->second, avatar));
            // The missile that ends as number n is timed against launch number n, which holds
            // while missiles end in the order they were fired. For the second one misses.size() is
            // 2, so launches.at(1) is used.
            flights.push_back(Time::Now() - launches.at(misses.size() - 1));
            // The erase invalidates the iterator and returns the next one, so this branch must not
            // advance it as well.
            seen = lastSeen.erase(seen);
        }
        return misses.size() == 2;
    };
    ASSERT_TRUE(m_driver->RunUntil(followMissiles, 15)) << misses.size() << " ended, " << lastSeen.size() << " flying, "
                                                        << flight->weapons.MissileAmmo << " on the rails";
    // The first strikes the avatar; each ends where it meets something, well before its life is over.
    EXPECT_LT(misses.front(), 4);
    EXPECT_THAT(flights, testing::Each(testing::Lt(4)));
    EXPECT_EQ(flight->weapons.MissileAmmo, 0);

    ASSERT_TRUE(m_driver->RunUntil(inMode(FlightAI::Mode::Land), 20));
    EXPECT_TRUE(flight->Sensors.FuelLow);
    // Kept from the start of the landing: after four seconds the speed must have dropped by more
    // than 1.
    const float speed = flight->Settings.Speed;
    Do("wait 4");
    EXPECT_EQ(flight->AirInfo.mode, FlightAI::Mode::Land);
    EXPECT_TRUE(flight->TargetInfo.Target) << "each step's search finds again the target that low fuel drops";
    // It glides down toward the ground ahead, rather than on at the height of the point it last made for.
    EXPECT_LT(flight->Settings.Speed, speed - 1);
    EXPECT_LT(jet->Position().y, 12);
    Frame("jet-landing");
    // Once its speed has bled away it comes down to the ground rather than hang in the air.
    const auto aboveGround = [&] {
        // Without an active terrain the ground is taken to be at height 0.
        const Ref<engine::Terrain> terrain = engine::Terrain::Active();
        return jet->Position().y - (terrain ? terrain->SampleHeight(jet->Position()) : 0);
    };
    EXPECT_TRUE(m_driver->RunUntil([&] { return flight->Settings.Speed <= 0; }, 40));
    // The speed setting reaching 0 does not show that the body has stopped, so its own velocity
    // and its height are awaited separately.
    EXPECT_TRUE(m_driver->RunUntil(
        [&] { return aboveGround() < 1 && glm::length(flight->Settings.rb->Velocity()) < 0.5f; }, 20))
        << aboveGround() << " above the ground";
    Frame("jet-down");
}

TEST_F(AircraftTest, AHomingMissileFindsItsTargetByTagAndDestroysIt) {
    Play(R"({"name": "Drone", "tag": "Drone", "position": [6, 4, 0], "components": {
                "MeshRenderer": {"model": "Models/Hazards/Bullseye"}, "BoxCollider": {"size": 1.5},
                "Rigidbody": {"useGravity": false, "isKinematic": false},
                "Damage": {"Health": 20, "Explode": "Templates/Effects/VehicleExplosion"}}},
            {"template": "Templates/Aircraft/Parts/HomingMissile", "active": false, "position": [-12, 8, 14],
             "components": {"HomingMissile": {"targetTag": "Drone"}}})");
    const Ref<SceneObject> drone = Find("Drone");
    Find("Props")->FindChild("HomingMissile")->SetActive(true);
    // Gives the missile a moment after waking to look up the tag before its target is read.
    Do("wait 0.05");
    const auto missile = engine::FindOfType<Flight::HomingMissile>();
    ASSERT_TRUE(missile);
    EXPECT_EQ(missile->target, drone);
    Do("wait 0.3");
    Frame("homing-flight");
    // The reference to the drone turns false once its object is destroyed, which ends the wait.
    EXPECT_TRUE(m_driver->RunUntil([&] { return !drone; }, 10));
    Frame("homing-hit");
    EXPECT_FALSE(missile->isFollowingTarget);
    // Each hit tells the health it found, and the end is told too.
    EXPECT_THAT(m_logged, testing::Contains("Hit20"));
    EXPECT_THAT(m_logged, testing::Contains("Drone Dead"));
}

using FlightDemoTest = ScenarioTest;

TEST_F(FlightDemoTest, TheAircraftHuntTheGroundUnitsAndABomberDropsItsRack) {
    m_options.scene = "Flight";
    Launch();
    Do("wait 0.1");
    const Ref<SceneObject> rack = engine::FindByName("Bomber")->FindChild("Bombs");
    const Ref<SceneObject> tank = engine::FindByName("GroundTank");
    const Vec3 start = tank->Position();
    // The first round of type Bomb in flight, or an empty reference if there is none; other rounds
    // are passed over.
    const auto bomb = [] {
        const auto rounds = engine::FindAllOfType<Flight::IMoverBullet>();
        const auto found = std::ranges::find(rounds, Flight::IMoverBullet::Type::Bomb, &Flight::IMoverBullet::type);
        return found == rounds.end() ? Ref<Flight::IMoverBullet>() : *found;
    };
    ASSERT_TRUE(m_driver->RunUntil([&] { return bool(bomb()); }, 60));
    EXPECT_FALSE(rack->Child(0).IsActive() && rack->Child(1).IsActive());
    // The tank may have been destroyed by now, and then there is no position to read. If it still
    // exists it must have moved more than 5 from its start.
    EXPECT_TRUE(!tank || glm::distance(tank->Position(), start) > 5);

    // It falls clear of the bomber, and ends where it meets the ground or what stands on it.
    const Ref<Flight::IMoverBullet> falling = bomb();
    const float released = Time::Now();
    // Updated at each poll while the bomb exists, so that after it is gone this still holds the
    // height at which it ended.
    Vec3 last = falling->Object().Position();
    ASSERT_TRUE(m_driver->RunUntil(
        [&] {
            if (falling) last = falling->Object().Position();
            return !falling;
        },
        8));
    EXPECT_GT(Time::Now() - released, 1);
    EXPECT_LT(last.y, 4);
    EXPECT_EQ(State("errors"), 0);
}

TEST_F(FlightDemoTest, SpaceLeavesTheDemoForTheFirstScene) {
    m_options.scene = "Flight";
    Launch();
    Do("wait 1");
    EXPECT_EQ(State("scene"), "Flight");
    // Both halves of the key press are fed with no wait between them, so the game has to notice a
    // press that is over before its next step.
    for (const bool down : {true, false}) engine::InputFeed::SetKey(engine::Key::Space, down);
    Do("wait 0.5");
    EXPECT_EQ(State("scene"), "Splash");
}

}  // namespace
}  // namespace tests
