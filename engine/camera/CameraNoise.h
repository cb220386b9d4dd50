#pragma once

#include "engine/camera/CameraStage.h"

namespace engine {

/// Shakes a virtual camera for as long as its amplitude gain is above 0.
class CameraNoise : public CameraStage {
public:
    float amplitudeGain = 0;
    float frequencyGain = 0;
    /// The shake at gains of 1: how far the view moves and turns, and about how often a second.
    Vec3 offset{0.1f, 0.1f, 0};
    Vec3 degrees{1, 1, 0.5f};
    float frequency = 12;

    static void Describe(Fields<CameraNoise>& fields);
    Role StageRole() const override { return Role::Shake; }
    void Apply(CameraPose& pose, const CameraStep& step) override;

    /// Three unrelated smooth signals, each from about -1 to 1, that change about once per unit of `phase`.
    static Vec3 Sample(float phase);

private:
    float m_phase = 0;
    /// Trails the gain, so that a shake dies away where it would otherwise snap back.
    float m_amplitude = 0;
};

}  // namespace engine
