#pragma once

#include "sdk/foundation/framework/ModuleDebugger.h"
#include "sdk/foundation/inventory/Hollin.h"

namespace ZandrelGames::HollinModule {

/// Shows the owned quantity of each item.
class HollinDebugger final : public Nubrel::ModuleDebugger<HollinDebugger, Hollin> {
private:
    void InitializeOptionalParameters() override;
};

}  // namespace ZandrelGames::HollinModule
