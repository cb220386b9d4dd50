/*
 * Gathers the registration functions of the engine's folders into one call, which
 * RegisterAllComponents makes before it turns to the platform, SDK and game layers. A new folder
 * with components needs its include and its call here, or its classes stay unknown to the
 * registry.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/camera/CameraComponents.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/particles/ParticleComponents.h"
#include "engine/path/PathComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/video/VideoComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterRenderComponents(registry);
    RegisterAudioComponents(registry);
    RegisterParticleComponents(registry);
    RegisterVideoComponents(registry);
    RegisterCameraComponents(registry);
    RegisterPathComponents(registry);
    RegisterNavigationComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterUiComponents(registry);
}

}  // namespace engine
