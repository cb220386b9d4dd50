#include "engine/video/VideoComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoComponents(ComponentRegistry& registry) {
    registry.Add<VideoPlayer>();
}

}  // namespace engine
