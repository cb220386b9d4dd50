#pragma once

#include "sdk/services/haptics/VibrationType.h"

namespace ZandrelGames::VibrationModule {

/// Haptic effects. On a device that cannot vibrate, playing one does nothing.
class Vibrator {
public:
    static bool CanVibrate() { return false; }
    static void Vibrate(VibrationType /*type*/) {}
    static void VibratePreset(VibrationPreset /*preset*/) {}
};

}  // namespace ZandrelGames::VibrationModule
