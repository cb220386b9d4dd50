#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds the components and data asset classes of every folder of this layer.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace game
