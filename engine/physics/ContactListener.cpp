/*
 * Keeps a listener in the physics system's list from construction to destruction.
 */
#include "engine/physics/ContactListener.h"

#include "engine/physics/simulation/PhysicsSystem.h"

namespace engine {

ContactListener::ContactListener() {
    physics::PhysicsSystem::Instance().Listeners().push_back(this);
}

ContactListener::~ContactListener() {
    // `Peek` may give null, and then there is no list to leave.
    if (auto* system = PerRun<physics::PhysicsSystem>::Peek()) std::erase(system->Listeners(), this);
}

}  // namespace engine
