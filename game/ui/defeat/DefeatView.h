/*
 * Holds the widgets of the defeat popup: DefeatViewModel listens to the four buttons, drains
 * heartIndicator with the countdown and hides retryButton at first.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "game/ui/framework/AnimatedView.h"

namespace Views {

class DefeatView : public Vessmer::Views::AnimatedView {
public:
    Ref<engine::Image> heartIndicator;
    Ref<engine::Text> defeatInformation;
    Ref<engine::Button> continueAdButton;
    Ref<engine::Button> shopButton;
    Ref<engine::Button> retryButton;
    Ref<engine::Button> skipButton;

    static void Describe(engine::Fields<DefeatView>& fields);
};

}  // namespace Views
