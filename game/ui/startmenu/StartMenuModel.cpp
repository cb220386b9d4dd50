/*
 * Carries out the start menu's actions. OpenShop and Close both end by closing the menu through
 * its view model, while OpenDailyReward leaves it open; Close first sets the avatar walking and
 * turns ShowNoads on.
 */
#include "game/ui/startmenu/StartMenuModel.h"

#include "engine/path/PathMover.h"
#include "game/combat/avatar/AnimationController.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/ui/startmenu/StartMenuViewModel.h"
#include "game/ui/topbar/TopBarViewModel.h"

namespace Models {

void StartMenuModel::OpenShop() {
    Managers::UIManager::Instance()->ShowShopPopup();
    UIModule::Get<ViewModels::StartMenuViewModel>()->Close();
}

void StartMenuModel::OpenDailyReward() {
    Managers::UIManager::Instance()->DailyRewardPopupOpen();
}

void StartMenuModel::Close() {
    StartGame();
    ViewModels::TopBar().Model().ShowNoads.SetValue(true);
    UIModule::Get<ViewModels::StartMenuViewModel>()->Close();
}

void StartMenuModel::StartGame() {
    game::PlayerController& avatar = *game::PlayerController::Instance();
    avatar._animationController->Trigger("Walk");
    // Only Close leads here, so a visit to the shop or the daily reward leaves firstSession as it
    // was.
    Managers::GameManager::Instance()->firstSession = false;
    avatar.playerPath->StartMove();
}

}  // namespace Models
