/*
 * Starts and stops the audio source on its own object, which must have one, and offers both calls
 * as named operations.
 */
#include "game/flow/feedback/MusicSettings.h"

#include "engine/audio/AudioSource.h"

namespace game {

void MusicSettings::Describe(engine::Fields<MusicSettings>& fields) {
    fields.Operation("PlayMusic", &MusicSettings::PlayMusic);
    fields.Operation("StopMusic", &MusicSettings::StopMusic);
}

void MusicSettings::PlayMusic() {
    GetComponent<engine::AudioSource>()->Play();
}

void MusicSettings::StopMusic() {
    GetComponent<engine::AudioSource>()->Stop();
}

}  // namespace game
