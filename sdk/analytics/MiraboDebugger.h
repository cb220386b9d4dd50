#pragma once

#include "sdk/analytics/Mirabo.h"
#include "sdk/foundation/framework/ModuleDebugger.h"

namespace ZandrelGames::MiraboModule {

/// Shows which analytics services are ready.
class MiraboDebugger final : public Nubrel::ModuleDebugger<MiraboDebugger, Mirabo> {
private:
    void InitializeRequiredParameters() override {
        ModuleDebugger::InitializeRequiredParameters();
        for (const auto& [name, service] : Mirabo::Services()) AddServiceView(name, *service);
    }

    void InitializeOptionalParameters() override {}
};

}  // namespace ZandrelGames::MiraboModule
