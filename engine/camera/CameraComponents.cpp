/*
 * Hands the camera component types to the registry it is given, first the brain, the cameras and
 * what they work with, then the stages that go on a virtual camera's object.
 */
#include "engine/camera/CameraComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/camera/CameraAim.h"
#include "engine/camera/CameraBodies.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/TargetGroup.h"

namespace engine {

void RegisterCameraComponents(ComponentRegistry& registry) {
    registry.Add<CameraBrain, VirtualCamera, TargetGroup, ImpulseSource>();
    registry.Add<OffsetFollow, FramingFollow, ThirdPersonFollow, TrackedDolly, FreeLook, CameraAim, CameraNoise>();
}

}  // namespace engine
