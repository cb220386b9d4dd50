/*
 * Passes presets and haptic types on to the vibrator, reading the player's setting at each call so
 * that a change applies at once.
 */
#include "game/flow/feedback/VibrationManager.h"

#include "game/flow/progress/PlayerData.h"
#include "sdk/services/haptics/Vibrator.h"

namespace game {

using ZandrelGames::VibrationModule::Vibrator;

void VibrationManager::VibrateHigh(VibrationPreset preset) {
    if (Models::PlayerData::VibrationEnabled()) Vibrator::VibratePreset(preset);
}

void VibrationManager::Haptic(VibrationType type) {
    if (Models::PlayerData::VibrationEnabled()) Vibrator::Vibrate(type);
}

}  // namespace game
