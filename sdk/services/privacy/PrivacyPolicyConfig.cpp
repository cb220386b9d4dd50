#include "sdk/services/privacy/PrivacyPolicyConfig.h"

namespace ZandrelGames::PrivacyPolicyPopup {

void PrivacyPolicyConfig::Describe(engine::Fields<PrivacyPolicyConfig>& fields) {
    fields.Extends<ModuleConfig>();
    fields.Add("Enabled", &PrivacyPolicyConfig::Enabled);
    fields.Add("privacyPolicyURL", &PrivacyPolicyConfig::privacyPolicyURL);
    fields.Add("termsAndConditionsURL", &PrivacyPolicyConfig::termsAndConditionsURL);
    fields.Add("Mode", &PrivacyPolicyConfig::Mode);
    fields.Add("fetchRequestTimeout", &PrivacyPolicyConfig::fetchRequestTimeout);
    fields.Add("privacyPolicyTextFetchURL", &PrivacyPolicyConfig::privacyPolicyTextFetchURL);
    fields.Add("termsAndConditionsTextFetchURL", &PrivacyPolicyConfig::termsAndConditionsTextFetchURL);
    fields.Add("privacyPolicyText", &PrivacyPolicyConfig::privacyPolicyText);
    fields.Add("termsAndConditionsText", &PrivacyPolicyConfig::termsAndConditionsText);
    fields.Add("portraitTemplate", &PrivacyPolicyConfig::portraitTemplate);
    fields.Add("wideScreenTemplate", &PrivacyPolicyConfig::wideScreenTemplate);
    fields.Add("androidSystemBackButtonEnabled", &PrivacyPolicyConfig::androidSystemBackButtonEnabled);
}

}  // namespace ZandrelGames::PrivacyPolicyPopup
