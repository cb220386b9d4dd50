/*
 * Holds the cross-promotion settings and gives each a serialized name and a remote key.
 */
#pragma once

#include "sdk/foundation/framework/lifecycle/ModuleConfig.h"
#include "sdk/services/crosspromo/models/CrossPromoData.h"

namespace ZandrelGames::CrestelModule {

class CrestelConfig : public Nubrel::ModuleConfig {
public:
    bool UseLocalVideoWhileDownloading = true;
    // Stays empty until a catalogue is supplied, which makes the start of Crestel fail.
    std::optional<Models::CrossPromoData> CrossPromoData;

    static void Describe(engine::Fields<CrestelConfig>& fields) {
        fields.Extends<ModuleConfig>();
        // Enabled is inherited, and is added here to give it this module's own remote key.
        fields.Add("Enabled", &CrestelConfig::Enabled).Remote("crossPromoEnabled");
        fields.Add("UseLocalVideoWhileDownloading", &CrestelConfig::UseLocalVideoWhileDownloading)
            .Remote("crossPromoUseLocalVideoWhileDownloading");
        fields.Add("CrossPromoData", &CrestelConfig::CrossPromoData).Remote("crossPromoData");
    }

    bool InternetRequired() const override { return true; }
};

}  // namespace ZandrelGames::CrestelModule
