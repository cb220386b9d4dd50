#pragma once

#include "sdk/foundation/framework/lifecycle/ModuleConfig.h"

#include <map>
#include <string>

namespace ZandrelGames::SolvaneModule {

class SolvaneConfig : public Nubrel::ModuleConfig {
public:
    /// For each remote key, the name of its provider. A key that is missing here is never fetched.
    std::map<std::string, std::string> settingProviderMap;

    static void Describe(engine::Fields<SolvaneConfig>& fields) {
        fields.Extends<ModuleConfig>();
        fields.Add("Enabled", &SolvaneConfig::Enabled);
        fields.Add("settingProviderMap", &SolvaneConfig::settingProviderMap);
    }

    bool InternetRequired() const override { return true; }
};

}  // namespace ZandrelGames::SolvaneModule
