#pragma once

#include "game/ui/framework/UIModule.h"
#include "game/ui/startmenu/StartMenuModel.h"
#include "game/ui/startmenu/StartMenuView.h"

namespace ViewModels {

/// Holds the walk after a launch, until the player taps to play.
class StartMenuViewModel : public Vessmer::Core::ViewModel<Views::StartMenuView, Models::StartMenuModel> {
protected:
    void Bind() override;
    void Unbind() override { View().ShowFightDisplays(true); }
};

}  // namespace ViewModels
