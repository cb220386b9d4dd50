/*
 * Binds each consent setting to the name it is described under, after taking in the fields of
 * `ModuleConfig`.
 */
#include "sdk/services/consent/DataUsageConsentConfig.h"

namespace ZandrelGames::DataUsageConsent {

void DataUsageConsentConfig::Describe(engine::Fields<DataUsageConsentConfig>& fields) {
    // The names are plain strings and the compiler does not match this list against the class, so
    // a new member needs its own line here.
    fields.Extends<ModuleConfig>();
    fields.Add("Enabled", &DataUsageConsentConfig::Enabled);
    fields.Add("GeoLocationDetectionMethod", &DataUsageConsentConfig::GeoLocationDetectionMethod);
    fields.Add("GoogleHost", &DataUsageConsentConfig::GoogleHost);
    fields.Add("EngineServicesHost", &DataUsageConsentConfig::EngineServicesHost);
    fields.Add("DefaultPopupTemplate", &DataUsageConsentConfig::DefaultPopupTemplate);
    fields.Add("AgeRestriction", &DataUsageConsentConfig::AgeRestriction);
    fields.Add("UseNativeTexts", &DataUsageConsentConfig::UseNativeTexts);
    fields.Add("PreATTPopupEnabled", &DataUsageConsentConfig::PreATTPopupEnabled);
}

}  // namespace ZandrelGames::DataUsageConsent
