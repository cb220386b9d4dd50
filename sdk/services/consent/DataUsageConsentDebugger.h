#pragma once

#include "sdk/foundation/framework/ModuleDebugger.h"
#include "sdk/services/consent/DataUsageConsentManager.h"

namespace ZandrelGames::DataUsageConsent {

class DataUsageConsentDebugger final
    : public Nubrel::ModuleDebugger<DataUsageConsentDebugger, DataUsageConsentManager> {
private:
    void InitializeOptionalParameters() override {}
};

}  // namespace ZandrelGames::DataUsageConsent
