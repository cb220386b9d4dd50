#pragma once

#include "game/ui/framework/UIModule.h"
#include "game/ui/settings/MapSettingsModel.h"
#include "game/ui/settings/MapSettingsView.h"

namespace ViewModels {

/// The settings on the map.
class MapSettingsViewModel : public Vessmer::Core::ViewModel<Views::MapSettingsView, Models::MapSettingsModel> {
protected:
    void Bind() override;
};

}  // namespace ViewModels
