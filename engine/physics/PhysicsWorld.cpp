/*
 * Steps the simulation around this component's object by the given time.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/simulation/Simulation.h"

namespace engine {

void PhysicsWorld::Simulate(float seconds) {
    physics::Simulation::Around(Object())->Step(seconds);
}

}  // namespace engine
