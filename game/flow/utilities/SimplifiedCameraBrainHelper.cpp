/*
 * Awake subscribes to two camera events, each of which reports an incoming and an outgoing camera,
 * and raises each again as two events with one camera, the incoming one first. Both references
 * need to be set before Awake, which uses them directly.
 */
#include "game/flow/utilities/SimplifiedCameraBrainHelper.h"

#include "engine/camera/CameraBrain.h"

namespace Fennow::Cameras {

void SimplifiedCameraBrainHelper::Describe(engine::Fields<SimplifiedCameraBrainHelper>& fields) {
    fields.Add("cameraBrainHelper", &SimplifiedCameraBrainHelper::cameraBrainHelper);
    fields.Add("cameraBrain", &SimplifiedCameraBrainHelper::cameraBrain);
}

void SimplifiedCameraBrainHelper::Awake() {
    cameraBrainHelper->onCameraBlendCompleteEvent.Add(this, [this](Camera to, Camera from) {
        onCameraBlendToCompleteEvent.Raise(to);
        onCameraBlendFromCompleteEvent.Raise(from);
    });
    cameraBrain->CameraActivated().Add(this, [this](Camera to, Camera from) {
        onCameraActivatedToEvent.Raise(to);
        onCameraActivatedFromEvent.Raise(from);
    });
}

}  // namespace Fennow::Cameras
