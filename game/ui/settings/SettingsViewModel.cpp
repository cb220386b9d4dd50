/*
 * Fits the popup to the session and region, then connects its buttons to the model and its toggles
 * to the settings. Music and vibration go straight to their setters, while sound takes a detour
 * through `LocalAudio`: read at binding, changed by the toggle and applied at unbinding.
 */
#include "game/ui/settings/SettingsViewModel.h"

#include "game/flow/GameManager.h"
#include "sdk/services/consent/DataUsageConsentManager.h"

namespace ViewModels {

using Models::SettingsModel;
using ZandrelGames::DataUsageConsent::DataUsageConsentManager;

void SettingsViewModel::Bind() {
    SettingsModel& model = Model();
    const Views::SettingsView& widgets = View();

    const bool hasStarted = !Managers::GameManager::Instance()->firstSession;
    widgets.shopButton->Object().SetActive(hasStarted);
    widgets.restartButton->Object().SetActive(hasStarted);
    widgets.adSettingsButton->Object().SetActive(DataUsageConsentManager::IsConsentRequiredInThisLocationFromCmp());

    m_bindings += widgets.bottomCloseButton->OnClick().Add(&model, &SettingsModel::Close);
    m_bindings += widgets.adSettingsButton->OnClick().Add(&model, &SettingsModel::OpenAdSettings);
    m_bindings += widgets.restartButton->OnClick().Add(&model, &SettingsModel::Restart);
    m_bindings += widgets.mainMenuButton->OnClick().Add(&model, &SettingsModel::MainMenuOpen);
    m_bindings += widgets.shopButton->OnClick().Add(&model, &SettingsModel::OpenShop);

    // Read afresh at each opening, or `Unbind` would apply the switch of an earlier one.
    model.LocalAudio = SettingsModel::Sounds();
    // The handler keeps a reference, so the model must outlive the binding.
    m_bindings += widgets.audioToggle->Bind(model.LocalAudio, [&model](bool on) { model.LocalAudio = on; });
    m_bindings += widgets.musicToggle->Bind(SettingsModel::Musics(), SettingsModel::SetMusics);
    m_bindings += widgets.vibrationToggle->Bind(SettingsModel::Vibrations(), SettingsModel::SetVibrations);
}

void SettingsViewModel::Unbind() {
    SettingsModel::SetSounds(Model().LocalAudio);
}

}  // namespace ViewModels
