/*
 * Passes the settings through to the audio manager and the player's data, keeping no copy. The
 * audio side knows only mutes, so sounds and music are inverted both ways: on means not muted.
 * Vibration passes unchanged.
 */
#include "game/ui/settings/PlayerSettings.h"

#include "game/flow/feedback/AudioManager.h"
#include "game/flow/progress/PlayerData.h"

namespace Models {

using game::AudioManager;

bool PlayerSettings::Sounds() {
    return !AudioManager::Muted();
}

void PlayerSettings::SetSounds(bool on) {
    AudioManager::Instance()->SetMuted(!on);
}

bool PlayerSettings::Musics() {
    return !AudioManager::MusicMuted();
}

void PlayerSettings::SetMusics(bool on) {
    AudioManager::Instance()->SetMusicMuted(!on);
}

bool PlayerSettings::Vibrations() {
    return PlayerData::VibrationEnabled();
}

void PlayerSettings::SetVibrations(bool on) {
    PlayerData::VibrationEnabled.Set(on);
}

}  // namespace Models
