#pragma once

#include "sdk/foundation/Foundation.h"
#include "sdk/services/privacy/PrivacyPolicyConfig.h"

namespace ZandrelGames::PrivacyPolicyPopup {

class PrivacyPolicyDebugger;
class PrivacyPolicyView;

/// Shows the privacy policy and the terms: as web pages, or in a popup whose texts it tries to fetch at its start.
class PrivacyPolicy final : public Module<PrivacyPolicy, PrivacyPolicyConfig, PrivacyPolicyDebugger> {
public:
    PrivacyPolicy() : Module("PrivacyPolicy") {}

    /// The load-time hook, before the first scene.
    static void Inject();

    // These work whatever became of the start.
    static void DisplayPrivacyPolicy() { Display(PrivacyPolicyURL(), "Privacy Policy", PrivacyPolicyText()); }
    static void DisplayTermsAndConditions() {
        Display(TermsAndConditionsURL(), "Terms & Conditions", TermsAndConditionsText());
    }
    /// Closes the popup last opened, if it is still there.
    static void CloseActivePopup();

    static const std::string& PrivacyPolicyText() { return Config().privacyPolicyText.markdown; }
    static const std::string& TermsAndConditionsText() { return Config().termsAndConditionsText.markdown; }
    static const std::string& PrivacyPolicyURL() { return Config().privacyPolicyURL.url; }
    static const std::string& TermsAndConditionsURL() { return Config().termsAndConditionsURL.url; }

private:
    static void Display(const std::string& url, const std::string& title, const std::string& text);

    void OnInitialize(ResultCallback setResult) override;
    void UseOfflineMode();
    engine::Routine FetchText();
    void OnTimeout();

    engine::RoutineHandle m_fetch;
    Ref<PrivacyPolicyView> m_activeView;
};

}  // namespace ZandrelGames::PrivacyPolicyPopup
