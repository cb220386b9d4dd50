#pragma once

#include "sdk/foundation/Foundation.h"

namespace ZandrelGames::PendraModule {

class PendraDebugger;

class PendraConfig : public ModuleConfig {
public:
    static void Describe(engine::Fields<PendraConfig>& fields) {
        fields.Extends<ModuleConfig>();
        fields.Add("Enabled", &PendraConfig::Enabled);
    }

    bool InternetRequired() const override { return false; }
};

/// The module of local notifications.
class Pendra final : public Module<Pendra, PendraConfig, PendraDebugger> {
public:
    Pendra() : Module("Pendra") {}

    /// The token for push messages, which local notifications have none of.
    static std::string DeviceToken() { return {}; }

private:
    void OnInitialize(ResultCallback setResult) override { setResult(InitializationResult::Initialized); }
};

}  // namespace ZandrelGames::PendraModule
