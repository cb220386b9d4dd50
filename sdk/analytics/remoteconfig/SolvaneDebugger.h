#pragma once

#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/foundation/framework/ModuleDebugger.h"

namespace ZandrelGames::SolvaneModule {

/// Shows which providers are ready, and logs the defaults and the cache on request.
class SolvaneDebugger final : public Nubrel::ModuleDebugger<SolvaneDebugger, Solvane> {
private:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;
};

}  // namespace ZandrelGames::SolvaneModule
