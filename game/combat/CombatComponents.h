/*
 * Forward-declares the registry, so that callers can include this without its full header.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterCombatComponents(engine::ComponentRegistry& registry);

}  // namespace game
