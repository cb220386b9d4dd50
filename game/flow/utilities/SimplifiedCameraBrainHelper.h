#pragma once

#include "game/flow/utilities/CameraBrainHelper.h"

namespace Fennow::Cameras {

/// Splits a camera switch and the end of its blend into events that each carry one camera.
class SimplifiedCameraBrainHelper : public engine::Component {
public:
    using Camera = game::CameraBrainHelper::Camera;

    Ref<game::CameraBrainHelper> cameraBrainHelper;
    Ref<engine::CameraBrain> cameraBrain;
    Event<Camera> onCameraActivatedToEvent;
    Event<Camera> onCameraActivatedFromEvent;
    Event<Camera> onCameraBlendToCompleteEvent;
    Event<Camera> onCameraBlendFromCompleteEvent;

    static void Describe(engine::Fields<SimplifiedCameraBrainHelper>& fields);

protected:
    void Awake() override;
};

}  // namespace Fennow::Cameras
