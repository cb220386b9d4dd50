/*
 * Declares the function that adds the particle components to a registry.
 */
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterParticleComponents(ComponentRegistry& registry);

}  // namespace engine
