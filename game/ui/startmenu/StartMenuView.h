#pragma once

#include "engine/ui/Ui.h"
#include "game/ui/framework/AnimatedView.h"

namespace Views {

class StartMenuView : public Vessmer::Views::AnimatedView {
public:
    Ref<engine::Button> dailyRewardButton;
    Ref<engine::Button> tapToPlayButton;
    Ref<engine::Button> shopButton;
    /// The parts of the head-up display that give way to the menu.
    std::vector<Ref<engine::CanvasGroup>> fightDisplays;

    static void Describe(engine::Fields<StartMenuView>& fields);

    void ShowFightDisplays(bool shown) const;
};

}  // namespace Views
