/*
 * Turns ShowNoads off before the settings open, and flips ShowMoney, whose subscriber slides the
 * coin counter.
 */
#include "game/ui/topbar/TopBarModel.h"

#include "game/ui/settings/SettingsViewModel.h"

namespace Models {

void TopBarModel::OpenSettingsPopup() {
    ShowNoads.SetValue(false);
    UIModule::Get<ViewModels::SettingsViewModel>()->Open();
}

void TopBarModel::OpenShop() {
    ShowMoney.SetValue(!ShowMoney.Value());
}

}  // namespace Models
