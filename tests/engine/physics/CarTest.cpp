/*
 * Drives a four-wheeled car over a flat floor, first by direct input and then by a waypoint driver
 * added to the same object. SetUp lays the floor and builds the car that the tests share through
 * m_car. Each test gives an order, lets simulated time run and then reads speed and position.
 */
#include "engine/physics/vehicle/CarAIControl.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace tests {
namespace {

class CarTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Floor();
        // The box spans heights 0.5 to 1.5 and the wheels sit at 0.4. The origin therefore stays
        // at height 0 only while the wheels carry the car; lying on its box it would be at -0.5.
        m_car = Build(R"({
            "components": {
                "BoxCollider": {"size": [1.8, 1, 4], "center": [0, 1, 0]},
                "Rigidbody": {"mass": 1200},
                "CarController": {"wheels": ["A", "B", "C", "D"]}},
            "children": [
                {"name": "A", "position": [-0.9, 0.4, 1.3]}, {"name": "B", "position": [0.9, 0.4, 1.3]},
                {"name": "C", "position": [-0.9, 0.4, -1.3]}, {"name": "D", "position": [0.9, 0.4, -1.3]}]})")
                    .GetComponent<CarController>();
    }

    Ref<CarController> m_car;
};

TEST_F(CarTest, RidesOnItsWheelsKeepsToItsTopSpeedAndBrakes) {
    m_car->Move(0, 1, 0);
    RunFor(4);
    EXPECT_NEAR(m_car->CurrentSpeed(), 15, 0.2f);
    EXPECT_NEAR(m_car->Object().Position().y, 0, 0.05f);
    EXPECT_NEAR(m_car->Object().Position().x, 0, 0.1f);

    // The throttle is still held from the first Move, so the car has to slow down to the new limit
    // without braking input.
    m_car->topSpeed = 5;
    RunFor(2);
    EXPECT_NEAR(m_car->CurrentSpeed(), 5, 0.2f);

    m_car->Move(0, 0, 1);
    RunFor(2);
    EXPECT_NEAR(m_car->CurrentSpeed(), 0, 0.05f);
}

TEST_F(CarTest, TheDriverVisitsEveryWaypointUprightAndStopsAtTheLast) {
    CarAIControl& driver = m_car->Object().AddComponent<CarAIControl>();
    driver.loop = false;
    for (const Vec3& place : {Vec3(0, 0, 50), Vec3(40, 0, 50), Vec3(40, 0, 0), Vec3(70, 0, 20)}) {
        driver.waypoints.emplace_back(SceneObject::Create("Waypoint"))->SetPosition(place);
    }
    for (const Ref<SceneObject> waypoint : driver.waypoints) {
        ASSERT_TRUE(RunUntil(
            [&] {
                // Tested on each poll, not just on arrival; 0.95 allows a lean of about 18
                // degrees.
                EXPECT_GT(m_car->Object().Up().y, 0.95f);
                return glm::distance(m_car->Object().Position(), waypoint->Position()) < 5;
            },
            12));
    }
    RunFor(3);
    EXPECT_TRUE(driver.HasArrived());
    EXPECT_THAT(m_car->Object().Position(), IsNear(Vec3(70, 0, 20), 4));
    EXPECT_NEAR(m_car->CurrentSpeed(), 0, 0.05f);
}

}  // namespace
}  // namespace tests
