#pragma once

namespace engine {
class ComponentRegistry;
}

namespace ZandrelGames {

/// Adds the components and data asset classes of every folder of this layer.
void RegisterSdkComponents(engine::ComponentRegistry& registry);

}  // namespace ZandrelGames
