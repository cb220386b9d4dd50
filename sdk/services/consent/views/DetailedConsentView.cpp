/*
 * Runs the consent popup from setup to dismissal. Initialize completes the greeting and connects
 * the button; a press records the consent and starts the closing animation, and listeners hear of
 * the dismissal only through OnClose. Clicks on the text are matched by link id to one of two
 * documents. Disabling the component disconnects the button.
 */
#include "sdk/services/consent/views/DetailedConsentView.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"
#include "platform/device/DeviceInfo.h"
#include "sdk/services/consent/DataUsageConsentManager.h"
#include "sdk/services/privacy/PrivacyPolicy.h"

namespace ZandrelGames::DataUsageConsent {

void DetailedConsentView::Describe(engine::Fields<DetailedConsentView>& fields) {
    fields.Add("popupAnimator", &DetailedConsentView::popupAnimator);
    fields.Add("thanksForDownloadingText", &DetailedConsentView::thanksForDownloadingText);
    fields.Add("consentText", &DetailedConsentView::consentText);
    fields.Add("okButton", &DetailedConsentView::okButton);
    fields.Operation("OnClose", &DetailedConsentView::OnClose);
    fields.Operation("OpenPrivacyPolicy", &DetailedConsentView::OpenPrivacyPolicy);
    fields.Operation("OpenTermsAndConditions", &DetailedConsentView::OpenTermsAndConditions);
}

void DetailedConsentView::Initialize() {
    if (thanksForDownloadingText) {
        // The label's own text serves as the format and is overwritten, so the placeholder is gone
        // afterwards and a second call could not insert another name.
        thanksForDownloadingText->SetText(
            Format(thanksForDownloadingText->GetText(), platform::ApplicationInfo::Current().productName));
    }
    // DisposeConsentPage removes this handler when the component is disabled, and only another
    // Initialize adds it again.
    okButton->OnClick().Add(this, &DetailedConsentView::OnOkClick);
}

void DetailedConsentView::OnOkClick() {
    // The answer is recorded before the animation starts, so it has been given by the time OnClose
    // notifies the listener.
    DataUsageConsentManager::SetUserConsent(UserResponse::Yes);
    popupAnimator->SetBool("close", true);
}

void DetailedConsentView::OpenPrivacyPolicy() {
    PrivacyPolicyPopup::PrivacyPolicy::DisplayPrivacyPolicy();
}

void DetailedConsentView::OpenTermsAndConditions() {
    PrivacyPolicyPopup::PrivacyPolicy::DisplayTermsAndConditions();
}

void DetailedConsentView::DisposeConsentPage() {
    if (okButton) okButton->OnClick().Remove(this, &DetailedConsentView::OnOkClick);
}

// Only the greeting is optional, since Initialize tests it; the other references are used directly
// and count as errors.
void DetailedConsentView::OnValidate() const {
    if (!thanksForDownloadingText)
        engine::Log::Warning("thanksForDownloadingText is null, is there a missing reference?");
    if (!consentText) engine::Log::Error("consentText cannot be null.");
    if (!okButton) engine::Log::Error("okButton; 'Confirm Button' cannot be null.");
    if (!popupAnimator) engine::Log::Error("popupAnimator component is missing.");
}

void DetailedConsentView::OnPointerClick(const engine::PointerEvent& event) {
    const std::optional<std::string> link = consentText->LinkAt(event.position);
    // A click beside the links leaves the optional empty, which equals neither id, so nothing
    // opens.
    if (link == kPrivacyLink) OpenPrivacyPolicy();
    if (link == kTermsLink) OpenTermsAndConditions();
}

}  // namespace ZandrelGames::DataUsageConsent
