#pragma once

#include "sdk/analytics/remoteconfig/RemoteSettingsService.h"

namespace ZandrelGames::SolvaneModule {

/// Serves the ad network's remote values, with the module's defaults behind them.
class AdmostRemoteConfigService final : public RemoteSettingsService<AdmostRemoteConfigService> {
public:
    AdmostRemoteConfigService() : RemoteSettingsService("Solvane-Admost") {}

    Value GetValue(RemoteType type, const std::string& key) override;

private:
    void OnInitialize(ResultCallback setResult) override;
};

}  // namespace ZandrelGames::SolvaneModule
