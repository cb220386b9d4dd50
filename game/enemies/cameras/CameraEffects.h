// What the director does to the rest of the game when it switches cameras.
#pragma once

#include "game/enemies/cameras/CameraManager.h"

namespace game::CameraEffects {

/// Slows the enemies as the record asks, or else gives back their speed to those that were slowed.
void SetEnemySpeed(const CameraManager::StateCameraPair& record);
/// Zooms the record's camera for the selected weapon and the cover's crosshair type.
void SetZoom(const CameraManager::StateCameraPair& record);
/// Switches it on only in a night-vision level.
void SetNightVision(bool on);

}  // namespace game::CameraEffects
