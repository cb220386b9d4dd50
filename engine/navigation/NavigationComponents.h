/*
 * Declares the function that adds the navigation components to a registry.
 */
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterNavigationComponents(ComponentRegistry& registry);

}  // namespace engine
