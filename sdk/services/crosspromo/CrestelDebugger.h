/*
 * Adds a debugger button that logs the catalogue as JSON. It is read at each press, so the output
 * includes URLs already pointed at packaged files.
 */
#pragma once

#include "engine/core/Json.h"
#include "sdk/foundation/framework/ModuleDebugger.h"
#include "sdk/services/crosspromo/Crestel.h"

namespace ZandrelGames::CrestelModule {

class CrestelDebugger final : public Nubrel::ModuleDebugger<CrestelDebugger, Crestel> {
private:
    void InitializeOptionalParameters() override {
        AddOptionalButton("Log JSON",
                          [] { Module().Logger().Debug(engine::ToJson(engine::ToValue(Crestel::CrossPromoData()))); });
    }
};

}  // namespace ZandrelGames::CrestelModule
