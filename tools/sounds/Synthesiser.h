#pragma once

#include "tools/sounds/Recipe.h"

#include <vector>

namespace sounds {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

inline std::size_t SampleAt(float seconds) {
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * kSampleRate));
}

/// How a tone is played on one occasion.
struct Stroke {
    float pitchRatio = 1;
    /// How long the note is written, and how long a steady tone lasts.
    float noteLength = 0;
    float loopLength = 0;
    std::uint64_t seed = 1;
};

/// One note, whose highest sample is the tone's gain.
Samples Synthesise(const Tone& tone, const Stroke& stroke);

void Normalise(Samples& samples, float peak);
/// Rounds off the peaks, which makes a sound dense and rough. An amount of 0 does nothing.
void Overdrive(Samples& samples, float amount);

/// A two-pole filter that stays stable while its frequency glides.
class Filter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    void Tune(float hertz, float resonance);
    Output Process(float input);

private:
    float m_gain = 0;
    float m_loss = 1;
    float m_bandState = 0;
    float m_lowState = 0;
};

}  // namespace sounds
