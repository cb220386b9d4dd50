#pragma once

#include "engine/Engine.h"

namespace engine {
class CameraBrain;
class VirtualCamera;
}  // namespace engine

namespace game {

/// Tells when the blend after a camera switch has ended. Switches during one blend are reported once.
class CameraBrainHelper : public engine::Component {
public:
    using Camera = Ref<engine::VirtualCamera>;

    Ref<engine::CameraBrain> cameraBrain;
    /// The new camera and the one before it.
    Event<Camera, Camera> onCameraBlendCompleteEvent;

    static void Describe(engine::Fields<CameraBrainHelper>& fields);

protected:
    void Awake() override;

private:
    void OnCameraActivated(Camera to, Camera from);
    void CheckBrainIsBlending();

    Camera m_fromCamera;
};

}  // namespace game
