/*
 * Declares the call that adds the physics components to a registry.
 */
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
