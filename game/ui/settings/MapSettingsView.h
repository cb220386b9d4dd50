#pragma once

#include "engine/ui/Ui.h"
#include "game/ui/framework/AnimatedView.h"

namespace Views {

class MapSettingsView : public Vessmer::Views::AnimatedView {
public:
    Ref<engine::Button> closeButton;

    static void Describe(engine::Fields<MapSettingsView>& fields);
};

}  // namespace Views
