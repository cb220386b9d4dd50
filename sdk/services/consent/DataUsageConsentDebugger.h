#pragma once

#include "sdk/foundation/framework/ModuleDebugger.h"
#include "sdk/services/consent/DataUsageConsentManager.h"

namespace ZandrelGames::DataUsageConsent {

/// Shows what is known of the player's consent, and lets a tester change the answer or open the service's forms.
class DataUsageConsentDebugger final
    : public Nubrel::ModuleDebugger<DataUsageConsentDebugger, DataUsageConsentManager> {
private:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;
    void AddServiceRows(IDataUsageConsentService& service);
    /// They show the choices as they are now, and do not follow later changes.
    void AddChoiceRows();
};

}  // namespace ZandrelGames::DataUsageConsent
