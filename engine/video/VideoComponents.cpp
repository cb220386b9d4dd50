/*
 * Adds the video player and the video screen to the registry that the caller passes.
 */
#include "engine/video/VideoComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoScreen.h"

namespace engine {

void RegisterVideoComponents(ComponentRegistry& registry) {
    registry.Add<VideoPlayer>();
    registry.Add<VideoScreen>();
}

}  // namespace engine
