#pragma once

namespace engine {
class ComponentRegistry;
}

namespace platform {

/// Records as "max", and shows a marked placeholder for each ad. The calls that it answers are "InitializeSdk", "Load"
/// and "Show", the last two followed by the format: "LoadBanner", "ShowRewarded".
void InstallMaxStandIn();
void RegisterMaxStandInComponents(engine::ComponentRegistry& registry);

}  // namespace platform
