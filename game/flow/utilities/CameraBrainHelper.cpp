/*
 * Polls the camera brain after a switch until blending stops, then raises one event.
 */
#include "game/flow/utilities/CameraBrainHelper.h"

#include "engine/camera/CameraBrain.h"

namespace game {
namespace {
constexpr float kSecondsBetweenChecks = 0.1f;
}

void CameraBrainHelper::Describe(engine::Fields<CameraBrainHelper>& fields) {
    fields.Add("cameraBrain", &CameraBrainHelper::cameraBrain);
}

void CameraBrainHelper::Awake() {
    cameraBrain->CameraActivated().Add(this, &CameraBrainHelper::OnCameraActivated);
}

void CameraBrainHelper::OnCameraActivated(Camera /*to*/, Camera from) {
    // With no previous camera there is nothing to report.
    if (!from) return;
    // A later switch overwrites this: going from A to B to C in one blend reports C and B.
    m_fromCamera = from;
    if (!IsInvoking()) InvokeRepeating(0, kSecondsBetweenChecks, [this] { CheckBrainIsBlending(); });
}

void CameraBrainHelper::CheckBrainIsBlending() {
    if (cameraBrain->IsBlending()) return;
    // Polling stops and the stored camera is emptied before listeners run, so a listener may
    // switch cameras again.
    CancelInvoke();
    onCameraBlendCompleteEvent.Raise(cameraBrain->ActiveCamera(), std::exchange(m_fromCamera, {}));
}

}  // namespace game
