#pragma once

#include "engine/Engine.h"

namespace Models {

class SettingsModel {
public:
    /// Stops a projectile in flight, restarts the level and closes the popup.
    void Restart();
};

}  // namespace Models
