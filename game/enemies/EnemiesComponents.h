/*
 * Forward-declares the registry, which the one function here takes by reference.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterEnemiesComponents(engine::ComponentRegistry& registry);

}  // namespace game
