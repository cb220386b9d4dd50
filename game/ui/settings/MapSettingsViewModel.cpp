/*
 * Connects the popup's widgets to the settings: each toggle gets the current value and the setter
 * itself, so sound is not held back until closing.
 */
#include "game/ui/settings/MapSettingsViewModel.h"

namespace ViewModels {

void MapSettingsViewModel::Bind() {
    using Models::MapSettingsModel;
    m_bindings += View().closeButton->OnClick().Add(&Model(), &MapSettingsModel::Close);
    m_bindings += View().audioToggle->Bind(MapSettingsModel::Sounds(), MapSettingsModel::SetSounds);
    m_bindings += View().vibrationToggle->Bind(MapSettingsModel::Vibrations(), MapSettingsModel::SetVibrations);
}

}  // namespace ViewModels
