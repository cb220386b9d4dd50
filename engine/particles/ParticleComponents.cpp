/*
 * Makes the particle system and its canvas counterpart known to the given component registry.
 */
#include "engine/particles/ParticleComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/UiParticles.h"

namespace engine {

void RegisterParticleComponents(ComponentRegistry& registry) {
    registry.Add<ParticleSystem, UiParticles>();
}

}  // namespace engine
