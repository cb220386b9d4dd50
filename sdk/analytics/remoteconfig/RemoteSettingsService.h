#pragma once

#include "sdk/analytics/remoteconfig/Solvane.h"

namespace ZandrelGames::SolvaneModule {

/// The base of a vendor's provider, which goes by its class's name in `SolvaneConfig`.
template <class TService>
class RemoteSettingsService : public Service<TService, Solvane>, public IRemoteSettingsService {
public:
    /// The load-time hook, before the first scene.
    static void Inject() { TService::Instance().RegisterToModule(); }

    void RegisterToModule() final { Solvane::RegisterService(std::string(engine::TypeName<TService>()), *this); }

protected:
    explicit RemoteSettingsService(std::string_view loggerName) : Service<TService, Solvane>(loggerName) {}

    /// The module's default; none, after a line at `level`, when it has none.
    Value DefaultOf(const std::string& key, Utilities::LogLevel level) const {
        const Value& value = Solvane::DefaultRemoteVariables()[key];
        if (value.IsNone())
            this->Logger().Write(level, key + " isn't in defaultValues dictionary. Returning\"default\"...");
        return value;
    }
};

}  // namespace ZandrelGames::SolvaneModule
