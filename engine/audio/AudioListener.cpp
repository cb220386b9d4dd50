/*
 * Joins the mixer's list of listeners when enabled and leaves it when disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Mixer.h"

namespace engine {

void AudioListener::OnEnable() {
    Mixer::Instance().AddListener(this);
}

void AudioListener::OnDisable() {
    Mixer::Instance().RemoveListener(this);
}

}  // namespace engine
