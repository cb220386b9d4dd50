#pragma once

#include "engine/ui/pointer/PointerTarget.h"
#include "sdk/services/consent/views/ConsentPromptViewBase.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace ZandrelGames::DataUsageConsent {

/// Says what the data is used for, with links to the documents. Its one button is the only way out.
class DetailedConsentView : public ConsentPromptViewBase, public engine::ClickHandler {
public:
    static constexpr std::string_view kPrivacyLink = "privacy";
    static constexpr std::string_view kTermsLink = "terms";

    Ref<engine::Animator> popupAnimator;
    /// "{0}" in its text is the product's name.
    Ref<engine::Text> thanksForDownloadingText;
    Ref<engine::Text> consentText;
    Ref<engine::Button> okButton;

    static void Describe(engine::Fields<DetailedConsentView>& fields);

    void Initialize() override;
    void OnOkClick();
    /// The closing animation calls this at its end.
    void OnClose() { NotifyPromptDismissed(); }
    void OpenPrivacyPolicy();
    void OpenTermsAndConditions();
    void DisposeConsentPage();
    /// Logs what the template lacks.
    void OnValidate() const;

    void OnPointerClick(const engine::PointerEvent& event) override;
    bool IsButton() const override { return false; }

private:
    void OnDisable() override { DisposeConsentPage(); }
};

}  // namespace ZandrelGames::DataUsageConsent
