#pragma once

namespace engine {
class ComponentRegistry;
}

namespace ZandrelGames {

void RegisterServicesComponents(engine::ComponentRegistry& registry);

/// The load-time hooks of the player-facing modules. The consent module's own comes after the first scene.
void InjectServicesBeforeFirstScene();

}  // namespace ZandrelGames
