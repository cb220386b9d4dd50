/*
 * Declares the call that registers the UI classes with the engine.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterUiComponents(engine::ComponentRegistry& registry);

}  // namespace game
