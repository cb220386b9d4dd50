#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Hands the drag to the aim controller, and turns the release of a touch into a shot.
class FPSInputController : public engine::Component {
public:
    /// The sound of zooming in.
    Ref<engine::AudioSource> audiosource;

    static void Describe(engine::Fields<FPSInputController>& fields);

    /// Eases the selected gun's `sceneFieldOfView` to `end`.
    void DoLevelUpAnimation(float duration, float start, float end);

private:
    void Start() override;
    void OnDisable() override { m_touchHold = false; }
    void Update() override;

    engine::Tween m_zoomTween;
    bool m_touchHold = false;
};

}  // namespace game
