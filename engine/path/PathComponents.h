/*
 * Declares the one call that registers the path components.
 */
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterPathComponents(ComponentRegistry& registry);

}  // namespace engine
