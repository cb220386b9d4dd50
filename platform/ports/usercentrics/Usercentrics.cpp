/*
 * Gives the engine's field description the text keys of the consent types: the start options, the
 * TCF data and the consent for a single service. The TCF data nests: its lists hold
 * `UsercentricsTCFEntry`, whose own `Describe` names what an element holds.
 */
#include "platform/ports/usercentrics/Usercentrics.h"

namespace platform {

void UsercentricsOptions::Describe(engine::Fields<UsercentricsOptions>& fields) {
    fields.Add("defaultLanguage", &UsercentricsOptions::defaultLanguage);
    fields.Add("version", &UsercentricsOptions::version);
    fields.Add("debugMode", &UsercentricsOptions::debugMode);
    fields.Add("timeoutMillis", &UsercentricsOptions::timeoutMillis);
    fields.Add("networkMode", &UsercentricsOptions::networkMode);
    fields.Add("consentMediation", &UsercentricsOptions::consentMediation);
    fields.Add("androidStatusBarColor", &UsercentricsOptions::androidStatusBarColor);
    fields.Add("androidDisableSystemBackButton", &UsercentricsOptions::androidDisableSystemBackButton);
    fields.Add("androidWindowFullscreen", &UsercentricsOptions::androidWindowFullscreen);
}

// Both consents are optional, so an entry can hold no answer at all, which differs from a refusal.
void UsercentricsTCFEntry::Describe(engine::Fields<UsercentricsTCFEntry>& fields) {
    fields.Add("id", &UsercentricsTCFEntry::id);
    fields.Add("name", &UsercentricsTCFEntry::name);
    fields.Add("consent", &UsercentricsTCFEntry::consent);
    fields.Add("legitimateInterestConsent", &UsercentricsTCFEntry::legitimateInterestConsent);
}

// The three lists share one entry type, so a key added to `UsercentricsTCFEntry::Describe` applies
// to purposes, special features and vendors alike.
void UsercentricsTCFData::Describe(engine::Fields<UsercentricsTCFData>& fields) {
    fields.Add("purposes", &UsercentricsTCFData::purposes);
    fields.Add("specialFeatures", &UsercentricsTCFData::specialFeatures);
    fields.Add("vendors", &UsercentricsTCFData::vendors);
    fields.Add("tcString", &UsercentricsTCFData::tcString);
}

void UsercentricsConsent::Describe(engine::Fields<UsercentricsConsent>& fields) {
    fields.Add("templateId", &UsercentricsConsent::templateId);
    fields.Add("status", &UsercentricsConsent::status);
}

}  // namespace platform
