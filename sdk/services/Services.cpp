/*
 * Does the start-up work of the player-facing modules in two functions that share no state: one
 * makes their component types known to the engine, the other calls their Inject hooks. A new
 * component or module joins the matching list here.
 */
#include "sdk/services/Services.h"

#include "engine/assets/ComponentRegistry.h"
#include "sdk/services/consent/usercentrics/UsercentricsDataUsageConsentService.h"
#include "sdk/services/consent/views/DataConsentLocalizedView.h"
#include "sdk/services/consent/views/DetailedConsentView.h"
#include "sdk/services/crosspromo/Crestel.h"
#include "sdk/services/crosspromo/views/CrossPromoCard.h"
#include "sdk/services/crosspromo/views/CrossPromoImageView.h"
#include "sdk/services/crosspromo/views/CrossPromoVideoView.h"
#include "sdk/services/forceupdate/Gildra.h"
#include "sdk/services/forceupdate/UpdateRequiredPopup.h"
#include "sdk/services/haptics/Vibrator.h"
#include "sdk/services/localization/Parlavo.h"
#include "sdk/services/localization/tables/RawDataStore.h"
#include "sdk/services/localization/views/LocalizedView.h"
#include "sdk/services/notifications/Pendra.h"
#include "sdk/services/privacy/PrivacyPolicy.h"
#include "sdk/services/privacy/PrivacyPolicyView.h"

namespace ZandrelGames {

void RegisterServicesComponents(engine::ComponentRegistry& registry) {
    using namespace CrestelModule::Views;
    registry.Add<CrossPromoCard, CrossPromoImageView, CrossPromoVideoView>();
    registry.Add<DataUsageConsent::DetailedConsentView, DataUsageConsent::DataConsentLocalizedView>();
    registry
        .Add<GildraModule::UpdateRequiredPopup, Localization::LocalizedView, PrivacyPolicyPopup::PrivacyPolicyView>();
    // The one asset type here: it goes to the engine's assets, not to the component registry
    // passed in.
    engine::Assets::RegisterType<Localization::RawDataStore>();
}

// The hooks run one after another as listed, so an exception from one keeps those below it from
// running.
void InjectServicesBeforeFirstScene() {
    Localization::Parlavo::InjectDefault();
    DataUsageConsent::Services::Usercentrics::UsercentricsDataUsageConsentService::Inject();
    PrivacyPolicyPopup::PrivacyPolicy::Inject();
    VibrationModule::Vibrator::Inject();
    GildraModule::Gildra::Inject();
    PendraModule::Pendra::Inject();
    CrestelModule::Crestel::Inject();
}

}  // namespace ZandrelGames
