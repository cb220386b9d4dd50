/*
 * Enters the listener and the source in the component registry it is given.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Add<AudioListener, AudioSource>();
}

}  // namespace engine
