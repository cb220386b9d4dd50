/*
 * Makes the agent and the surface known to the given component registry in a single call.
 */
#include "engine/navigation/NavigationComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {

void RegisterNavigationComponents(ComponentRegistry& registry) {
    registry.Add<NavMeshAgent, NavMeshSurface>();
}

}  // namespace engine
