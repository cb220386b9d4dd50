/*
 * Hands the stored close action to the screen and leaves an empty one behind for the next closing.
 */
#include "game/ui/settings/MapSettingsModel.h"

#include "game/ui/settings/MapSettingsViewModel.h"

namespace Models {

void MapSettingsModel::Close() {
    UIModule::Get<ViewModels::MapSettingsViewModel>()->Close(std::exchange(CloseAction, {}));
}

}  // namespace Models
