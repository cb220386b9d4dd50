#pragma once

#include "sdk/services/haptics/VibrationType.h"

namespace game {

using ZandrelGames::VibrationModule::VibrationPreset;
using ZandrelGames::VibrationModule::VibrationType;

/// The game's gate to haptics: silent while the player's vibration setting is off.
class VibrationManager {
public:
    static void VibrateHigh(VibrationPreset preset);
    static void Haptic(VibrationType type);
};

}  // namespace game
