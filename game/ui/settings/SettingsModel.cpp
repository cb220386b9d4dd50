/*
 * Carries out the buttons of the settings popup in a level. Leaving for the shop, a restart or the
 * map closes the screen too, but only `Close`, which `MainMenuOpen` also uses, sets `ShowNoads` on
 * the top bar.
 */
#include "game/ui/settings/SettingsModel.h"

#include "engine/physics/Rigidbody.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/ui/settings/SettingsViewModel.h"
#include "game/ui/topbar/TopBarViewModel.h"
#include "sdk/services/consent/DataUsageConsentManager.h"

namespace Models {

using Managers::GameManager;
using ViewModels::SettingsViewModel;

void SettingsModel::Close() {
    ViewModels::TopBar().Model().ShowNoads.SetValue(true);
    UIModule::Get<SettingsViewModel>()->Close();
}

void SettingsModel::OpenShop() {
    UIModule::Get<SettingsViewModel>()->Close([] { Managers::UIManager::Instance()->ShowShopPopup(); });
}

void SettingsModel::Restart() {
    if (const auto projectile = engine::FindOfType<game::AsBullet>()) {
        // A kinematic body is no longer driven by forces, so the projectile stops before the
        // restart begins. With no projectile or no body, the restart goes ahead all the same.
        if (const auto body = projectile->GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
    }
    GameManager::Instance()->SettingsRestart();
    UIModule::Get<SettingsViewModel>()->Close();
}

void SettingsModel::MainMenuOpen() {
    GameManager::DropLevel();
    GameManager::Instance()->TransitionToNextLevel();
    Close();
}

void SettingsModel::OpenAdSettings() {
    ZandrelGames::DataUsageConsent::DataUsageConsentManager::ShowBasicConsentForm();
}

}  // namespace Models
