#pragma once

namespace engine {
class ComponentRegistry;
}

namespace platform {

/// Adds the components that the stand-ins show their forms and placeholders with.
void RegisterPlatformComponents(engine::ComponentRegistry& registry);

/// Puts a stand-in behind every port.
void InstallStandIns();

}  // namespace platform
