/*
 * Gates a module's start on its configuration: asset present, module enabled and, if the asset
 * demands it, a network, in that order.
 */
#include "sdk/foundation/framework/lifecycle/Module.h"

namespace ZandrelGames::Nubrel {

void ModuleBase::AutoInitialize() {
    const ModuleConfig* config = FindConfig();
    // A missing asset is passed over silently here; `InvalidConfig` is reported only through
    // `Initialize`.
    if (!config || !config->AutoInitialize) return;
    Logger().Info("Auto Initializing");
    Initialize();
}

bool ModuleBase::CheckPreconditions() {
    const ModuleConfig* config = FindConfig();
    if (!config || !config->Enabled) {
        Fail(config ? FailureReason::Disabled : FailureReason::InvalidConfig);
        return false;
    }
    return !config->InternetRequired() || RequireNetwork(Utilities::LogLevel::Warn);
}

}  // namespace ZandrelGames::Nubrel
