/*
 * Hides the fight displays when the menu binds and routes its buttons to the model; Unbind shows
 * the displays again.
 */
#include "game/ui/startmenu/StartMenuViewModel.h"

namespace ViewModels {

void StartMenuViewModel::Bind() {
    using Models::StartMenuModel;
    View().ShowFightDisplays(false);
    m_bindings += View().shopButton->OnClick().Add(&Model(), &StartMenuModel::OpenShop);
    m_bindings += View().dailyRewardButton->OnClick().Add(&Model(), &StartMenuModel::OpenDailyReward);
    m_bindings += View().tapToPlayButton->OnClick().Add(&Model(), &StartMenuModel::Close);
}

}  // namespace ViewModels
