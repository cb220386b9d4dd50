#pragma once

namespace engine {

class ComponentRegistry;

/// Adds the components and data asset classes of every engine folder.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
