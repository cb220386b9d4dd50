#pragma once

#include "game/ui/settings/PlayerSettings.h"

namespace Models {

class SettingsModel : public PlayerSettings {
public:
    /// The sound switch, which is applied only when the popup closes.
    bool LocalAudio = true;

    void Close();
    /// The shop opens when the popup has closed.
    void OpenShop();
    /// Stops a projectile in flight, restarts the level and closes the popup.
    void Restart();
    /// Gives up the level for the map.
    void MainMenuOpen();
    void OpenAdSettings();
};

}  // namespace Models
