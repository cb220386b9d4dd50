/*
 * Declares the call that registers the audio components, forward-declaring the registry.
 */
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
