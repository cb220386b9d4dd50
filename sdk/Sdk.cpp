/*
 * Registers the startup manager here and leaves the service components to their own function, so
 * one call covers both.
 */
#include "sdk/Sdk.h"

#include "engine/assets/ComponentRegistry.h"
#include "sdk/foundation/startup/GameInitializeManager.h"
#include "sdk/services/Services.h"

namespace ZandrelGames {

void RegisterSdkComponents(engine::ComponentRegistry& registry) {
    registry.Add<GameUtilities::GameInitializeManager>();
    RegisterServicesComponents(registry);
}

}  // namespace ZandrelGames
