/*
 * Holds the two toggles and the close button of the map's settings; what they do is attached by
 * the view model.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "game/ui/framework/AnimatedView.h"
#include "game/ui/widgets/ModernToggleElement.h"

namespace Views {

class MapSettingsView : public Vessmer::Views::AnimatedView {
public:
    Ref<ModernToggleElement> audioToggle;
    Ref<ModernToggleElement> vibrationToggle;
    Ref<engine::Button> closeButton;

    static void Describe(engine::Fields<MapSettingsView>& fields);
};

}  // namespace Views
