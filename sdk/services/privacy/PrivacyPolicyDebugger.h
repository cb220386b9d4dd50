#pragma once

#include "sdk/foundation/framework/ModuleDebugger.h"
#include "sdk/services/privacy/PrivacyPolicy.h"

namespace ZandrelGames::PrivacyPolicyPopup {

class PrivacyPolicyDebugger final : public Nubrel::ModuleDebugger<PrivacyPolicyDebugger, PrivacyPolicy> {
private:
    void InitializeOptionalParameters() override {
        AddOptionalButton("DisplayPrivacyPolicy", &PrivacyPolicy::DisplayPrivacyPolicy);
        AddOptionalButton("DisplayTermsAndConditions", &PrivacyPolicy::DisplayTermsAndConditions);
    }
};

}  // namespace ZandrelGames::PrivacyPolicyPopup
