/*
 * Connects the Gildra module to the shared module debugger, overriding the two steps that set up
 * required and optional parameters.
 */
#pragma once

#include "sdk/foundation/framework/ModuleDebugger.h"
#include "sdk/services/forceupdate/Gildra.h"

namespace ZandrelGames::GildraModule {

class GildraDebugger final : public Nubrel::ModuleDebugger<GildraDebugger, Gildra> {
private:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;
};

}  // namespace ZandrelGames::GildraModule
