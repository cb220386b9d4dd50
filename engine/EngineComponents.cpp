#include "engine/EngineComponents.h"

#include "engine/camera/CameraComponents.h"
#include "engine/path/PathComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterCameraComponents(registry);
    RegisterPathComponents(registry);
}

}  // namespace engine
