/*
 * Samples smooth noise at a phase that advances with the step's time and shakes the pose by it.
 * The phase carries over from frame to frame, so a new frequency changes the pace without a jump.
 */
#include "engine/camera/CameraNoise.h"

namespace engine {

namespace {
constexpr float kFadeOutDamping = 0.25f;
/// Keeps the turning out of step with the moving.
constexpr float kTurnPhase = 17.3f;
}  // namespace

void CameraNoise::Describe(Fields<CameraNoise>& fields) {
    fields.Add("amplitudeGain", &CameraNoise::amplitudeGain);
    fields.Add("frequencyGain", &CameraNoise::frequencyGain);
    fields.Add("offset", &CameraNoise::offset);
    fields.Add("degrees", &CameraNoise::degrees);
    fields.Add("frequency", &CameraNoise::frequency);
}

void CameraNoise::Apply(CameraPose& pose, const CameraStep& step) {
    // Taking the larger of the two lets a raised gain act at once while a lowered one is
    // approached gradually. When the gain drops from 1 to 0, about 0.01 is left after 0.25
    // seconds.
    m_amplitude = std::max(amplitudeGain, Lerp(m_amplitude, amplitudeGain, step.CatchUp(kFadeOutDamping)));
    if (m_amplitude < kEpsilon) return;
    m_phase += step.delta * frequency * frequencyGain;
    pose.Shake(Sample(m_phase) * offset * m_amplitude, Sample(m_phase + kTurnPhase) * degrees * m_amplitude);
}

Vec3 CameraNoise::Sample(float phase) {
    const auto signal = [phase](float row) { return PerlinNoise(phase + row, row) * 2 - 1; };
    return {signal(0.37f), signal(11.61f), signal(23.43f)};
}

}  // namespace engine
