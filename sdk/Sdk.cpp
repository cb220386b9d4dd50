#include "sdk/Sdk.h"

#include "sdk/services/Services.h"

namespace ZandrelGames {

void RegisterSdkComponents(engine::ComponentRegistry& registry) {
    RegisterServicesComponents(registry);
}

}  // namespace ZandrelGames
