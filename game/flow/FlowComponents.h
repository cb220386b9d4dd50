/*
 * Declares the call that registers the flow's components and assets.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterFlowComponents(engine::ComponentRegistry& registry);

}  // namespace game
