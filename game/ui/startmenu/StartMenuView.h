#pragma once

#include "engine/ui/Ui.h"
#include "game/ui/framework/AnimatedView.h"

namespace Views {

class StartMenuView : public Vessmer::Views::AnimatedView {
public:
    Ref<engine::Button> dailyRewardButton;
    Ref<engine::Button> tapToPlayButton;
    Ref<engine::Button> shopButton;

    static void Describe(engine::Fields<StartMenuView>& fields);
};

}  // namespace Views
