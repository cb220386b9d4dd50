#pragma once

#include "engine/Engine.h"
#include "game/ui/settings/PlayerSettings.h"

namespace Models {

class MapSettingsModel : public PlayerSettings {
public:
    /// Runs once when the popup has closed.
    Action CloseAction;

    void Close();
};

}  // namespace Models
