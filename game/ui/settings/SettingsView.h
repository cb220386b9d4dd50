/*
 * Holds the toggles and buttons of the settings popup in a level; what they do is attached by the
 * view model.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "game/ui/framework/AnimatedView.h"
#include "game/ui/widgets/ModernToggleElement.h"

namespace Views {

class SettingsView : public Vessmer::Views::AnimatedView {
public:
    Ref<ModernToggleElement> audioToggle;
    Ref<ModernToggleElement> musicToggle;
    Ref<ModernToggleElement> vibrationToggle;
    Ref<engine::Button> bottomCloseButton;
    // Active only where the consent manager reports that consent is required.
    Ref<engine::Button> adSettingsButton;
    // Hidden in the first session, like the shop button.
    Ref<engine::Button> restartButton;
    Ref<engine::Button> shopButton;
    Ref<engine::Button> mainMenuButton;

    static void Describe(engine::Fields<SettingsView>& fields);
};

}  // namespace Views
