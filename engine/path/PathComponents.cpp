/*
 * Makes the path mover and the waypoint path known to the component registry.
 */
#include "engine/path/PathComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/path/PathMover.h"

namespace engine {

void RegisterPathComponents(ComponentRegistry& registry) {
    registry.Add<PathMover, WaypointPath>();
}

}  // namespace engine
