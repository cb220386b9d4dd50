/*
 * Runs the popup that asks for an update. Enabling it reads the forced setting once, shows either
 * the single forced button or the soft pair, and subscribes the click handlers, which last until
 * it is disabled. Both update buttons open the store link and leave the popup up. Skipping starts
 * the close animation, raises the closed event and then destroys the object; the Android back
 * button can take that same path when the update is optional.
 */
#include "sdk/services/forceupdate/UpdateRequiredPopup.h"

#include "engine/animation/Animator.h"
#include "engine/ui/widgets/Button.h"
#include "platform/device/UrlOpener.h"
#include "sdk/foundation/framework/managers/GlobalEventsManager.h"
#include "sdk/services/forceupdate/Gildra.h"

namespace ZandrelGames::GildraModule {

using Nubrel::GlobalEventsManager;

namespace {

constexpr const char* kUiName = "UpdateRequiredPopup";
constexpr float kClosingSeconds = 0.15f;

struct ClosedEvent : Event<> {};

}  // namespace

void UpdateRequiredPopup::Describe(engine::Fields<UpdateRequiredPopup>& fields) {
    fields.Add("animator", &UpdateRequiredPopup::animator);
    fields.Add("updateButton", &UpdateRequiredPopup::updateButton);
    fields.Add("skipVersionButton", &UpdateRequiredPopup::skipVersionButton);
    fields.Add("updateSoftButton", &UpdateRequiredPopup::updateSoftButton);
}

Event<>& UpdateRequiredPopup::Closed() {
    return PerRun<ClosedEvent>::Get();
}

void UpdateRequiredPopup::OnUpdateClick() {
    platform::UrlOpener::Open(Gildra::Config().playStoreLink);
}

void UpdateRequiredPopup::OnSkipVersionButton() {
    animator->SetTrigger("close");
    Closed().RaiseGuarded();
    // The object outlives the click by 0.15 seconds, as destroying it at once would cut off the
    // animation triggered above.
    engine::Destroy(Object(), kClosingSeconds);
}

void UpdateRequiredPopup::OnValidate() const {
    if (!animator) engine::Log::Error("Animator component is missing.");
    if (!updateButton) engine::Log::Error("updateButton is null.");
    if (!skipVersionButton) engine::Log::Error("skipVersionButton is null.");
    if (!updateSoftButton) engine::Log::Error("updateSoftButton is null.");
    // The link is examined only once a configuration has been found, so a missing one is not
    // reported here.
    if (Gildra::Instance().FindConfig() && Gildra::Config().playStoreLink.empty())
        engine::Log::Error("playStoreLink is empty.");
}

void UpdateRequiredPopup::OnEnable() {
    const bool isForced = Gildra::Config().forceUpdate;
    updateButton->Object().SetActive(isForced);
    updateSoftButton->Object().SetActive(!isForced);
    skipVersionButton->Object().SetActive(!isForced);
    m_subscriptions += updateButton->OnClick().Add(this, &UpdateRequiredPopup::OnUpdateClick);
    m_subscriptions += updateSoftButton->OnClick().Add(this, &UpdateRequiredPopup::OnUpdateClick);
    m_subscriptions += skipVersionButton->OnClick().Add(this, &UpdateRequiredPopup::OnSkipVersionButton);
    // A forced update stops here: it neither listens for the back button nor becomes the active
    // UI, so back cannot dismiss it.
    if (isForced) return;
    m_subscriptions += GlobalEventsManager::OnSystemBackButtonClickedOnAndroid().Add(
        this, &UpdateRequiredPopup::OnSystemBackButtonClicked);
    GlobalEventsManager::SetActiveUI(kUiName);
}

void UpdateRequiredPopup::OnSystemBackButtonClicked(const std::string& activeUi) {
    // The event carries the name of the active UI, so a press meant for another one is ignored.
    if (activeUi == kUiName && Gildra::Config().androidSystemBackButtonEnabled) OnSkipVersionButton();
}

}  // namespace ZandrelGames::GildraModule
