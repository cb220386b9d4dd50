#include "sdk/services/privacy/PrivacyPolicyView.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"
#include "platform/device/UrlOpener.h"
#include "sdk/foundation/framework/managers/GlobalEventsManager.h"
#include "sdk/services/privacy/PrivacyPolicy.h"

namespace ZandrelGames::PrivacyPolicyPopup {

using Nubrel::GlobalEventsManager;

namespace {

constexpr const char* kUiName = "PrivacyPolicyView";

struct ClosingEvent : Event<> {};

}  // namespace

void PrivacyPolicyView::Describe(engine::Fields<PrivacyPolicyView>& fields) {
    fields.Add("title", &PrivacyPolicyView::title);
    fields.Add("markdownRenderer", &PrivacyPolicyView::markdownRenderer);
    fields.Add("closeButton", &PrivacyPolicyView::closeButton);
    fields.Add("animator", &PrivacyPolicyView::animator);
    fields.Operation("OnClosed", &PrivacyPolicyView::OnClosed);
}

Event<>& PrivacyPolicyView::OnClosing() {
    return PerRun<ClosingEvent>::Get();
}

const std::string& PrivacyPolicyView::Title() const {
    return title->GetText();
}

void PrivacyPolicyView::SetTitle(std::string text) {
    title->SetText(std::move(text));
}

const std::string& PrivacyPolicyView::Text() const {
    return markdownRenderer->Source();
}

void PrivacyPolicyView::SetText(std::string markdown) {
    markdownRenderer->SetSource(std::move(markdown));
}

void PrivacyPolicyView::Close() {
    if (std::exchange(m_isClosing, true)) return;
    if (GlobalEventsManager::ActiveUI() == kUiName) GlobalEventsManager::SetActiveUI({});
    animator->SetTrigger("close");
    OnClosing().RaiseGuarded();
}

void PrivacyPolicyView::Awake() {
    closeButton->OnClick().Add(this, &PrivacyPolicyView::Close);
    markdownRenderer->LinkClicked().Add(&platform::UrlOpener::Open);
    GlobalEventsManager::OnSystemBackButtonClickedOnAndroid().Add(this, &PrivacyPolicyView::OnSystemBackButtonClicked);
    GlobalEventsManager::SetActiveUI(kUiName);
}

void PrivacyPolicyView::OnSystemBackButtonClicked(const std::string& activeUi) {
    if (activeUi == kUiName && PrivacyPolicy::Config().androidSystemBackButtonEnabled) Close();
}

}  // namespace ZandrelGames::PrivacyPolicyPopup
