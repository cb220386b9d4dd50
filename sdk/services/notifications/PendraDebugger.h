#pragma once

#include "sdk/foundation/framework/ModuleDebugger.h"
#include "sdk/services/notifications/Pendra.h"

namespace ZandrelGames::PendraModule {

class PendraDebugger final : public Nubrel::ModuleDebugger<PendraDebugger, Pendra> {
private:
    void InitializeOptionalParameters() override;
};

}  // namespace ZandrelGames::PendraModule
