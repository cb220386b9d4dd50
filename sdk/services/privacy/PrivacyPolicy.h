#pragma once

#include "sdk/foundation/Foundation.h"

namespace ZandrelGames::PrivacyPolicyPopup {

class PrivacyPolicyDebugger;

class PrivacyPolicyConfig : public ModuleConfig {
public:
    static void Describe(engine::Fields<PrivacyPolicyConfig>& fields) {
        fields.Extends<ModuleConfig>();
        fields.Add("Enabled", &PrivacyPolicyConfig::Enabled);
    }

    bool InternetRequired() const override { return false; }
};

/// The module that shows the privacy policy and the terms.
class PrivacyPolicy final : public Module<PrivacyPolicy, PrivacyPolicyConfig, PrivacyPolicyDebugger> {
public:
    PrivacyPolicy() : Module("PrivacyPolicy") {}

private:
    void OnInitialize(ResultCallback setResult) override { setResult(InitializationResult::Initialized); }
};

}  // namespace ZandrelGames::PrivacyPolicyPopup
