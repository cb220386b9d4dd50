/*
 * Turns a recipe into one buffer of samples. Each layer's notes are synthesised and added at their
 * places in time, then the whole mix passes through reverb, a rumble filter, loop closing or
 * trimming, overdrive and a final levelling. The steps may lengthen the mix, so the one that
 * settles its length comes after those that add a tail.
 */
#include "tools/sounds/Mixdown.h"

#include <map>

namespace sounds {

namespace {

constexpr float kLowestAudibleHertz = 24;
constexpr float kSilence = 0.002f;
constexpr float kEndFadeSeconds = 0.015f;

void Add(Samples& mix, const Samples& sound, std::size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += gain * sound[i];
}

// Each doubling tone gets the next seed, so its noise differs from that of the tone it doubles.
// The layer's gain scales the doubles here, while Synthesise has already applied it to the main
// tone.
Samples PlayNote(const Layer& layer, Stroke stroke) {
    Samples samples = Synthesise(layer, stroke);
    for (const Tone& tone : layer.with) {
        ++stroke.seed;
        Add(samples, Synthesise(tone, stroke), 0, layer.gain);
    }
    return samples;
}

void AddLayer(Samples& mix, const Layer& layer, const Recipe& recipe, std::uint64_t seed) {
    const float step = layer.step.value_or(recipe.step);
    // A score of 4 steps in a loop of 16 is placed at 0, 4, 8 and 12. A layer without a score has
    // 0 steps and sounds once.
    const bool repeats = recipe.loop > 0 && layer.notes.steps > 0;
    const int stepsInLoop = engine::RoundToInt(recipe.loop / step);
    // Notes of equal pitch and length are synthesised once and reused; loudness is left out of the
    // key because it is applied while mixing.
    std::map<std::pair<int, int>, Samples> played;
    for (const Note& note : layer.notes.notes) {
        Samples& samples = played[{note.semitones, note.steps}];
        if (samples.empty()) {
            const float pitchRatio = std::exp2((static_cast<float>(note.semitones) + layer.transpose) / 12);
            samples = PlayNote(layer, {pitchRatio, static_cast<float>(note.steps) * step, recipe.loop, seed});
        }
        int place = note.firstStep;
        do {
            Add(mix, samples, SampleAt(layer.at + static_cast<float>(place) * step), note.loudness);
            place += layer.notes.steps;
        } while (repeats && place < stepsInLoop);
    }
}

/// Echoes at a fixed distance, each duller and softer than the last.
Samples Comb(const Samples& dry, std::size_t delay, float seconds) {
    constexpr float kDulling = 0.45f;
    // Echoes fall to a thousandth after the given seconds. A delay of 1327 samples and 1 second
    // give a feedback of about 0.81.
    const float feedback = std::pow(0.001f, static_cast<float>(delay) / kSampleRate / seconds);
    Samples wet(dry.size());
    float dulled = 0;
    for (std::size_t i = delay; i < wet.size(); ++i) {
        dulled = std::lerp(wet[i - delay], dulled, kDulling);
        wet[i] = dry[i - delay] + feedback * dulled;
    }
    return wet;
}

/// Smears echoes without colouring them.
Samples AllPass(const Samples& input, std::size_t delay) {
    constexpr float kFeedback = 0.6f;
    Samples output(input.size());
    for (std::size_t i = 0; i < output.size(); ++i) {
        output[i] = -kFeedback * input[i] + (i < delay ? 0 : input[i - delay] + kFeedback * output[i - delay]);
    }
    return output;
}

void AddReverb(Samples& mix, float amount, float seconds) {
    // Primes, so that the echoes never line up.
    constexpr std::size_t kCombDelays[] = {1327, 1543, 1801, 2069, 2341, 2657};
    constexpr std::size_t kAllPassDelays[] = {557, 223, 83};
    if (amount <= 0) return;
    mix.resize(mix.size() + SampleAt(seconds));
    Samples wet;
    for (const std::size_t delay : kCombDelays) Add(wet, Comb(mix, delay, seconds), 0, 1);
    for (const std::size_t delay : kAllPassDelays) wet = AllPass(wet, delay);
    // Dividing by the number of combs keeps the reverb's level independent of how many there are.
    Add(mix, wet, 0, amount / std::size(kCombDelays));
}

void RemoveRumble(Samples& mix) {
    constexpr float kRingingSeconds = 0.1f;
    // The extra time gives the filter room to ring out after the last sample.
    mix.resize(mix.size() + SampleAt(kRingingSeconds));
    Filter filter;
    filter.Tune(kLowestAudibleHertz, Tone().resonance);
    for (float& sample : mix) sample = filter.Process(sample).high;
}

void CloseLoop(Samples& mix, std::size_t length) {
    // With a length of 100, sample 250 is added to sample 50, so even a tail longer than the loop
    // is folded in. A shorter mix is padded with silence by the resize.
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void TrimEnd(Samples& mix) {
    // Levelling first makes the silence threshold relative to the loudest sample, so quiet sounds
    // are not cut early.
    Normalise(mix, 1);
    while (!mix.empty() && std::abs(mix.back()) < kSilence) mix.pop_back();
    const std::size_t fade = std::min(SampleAt(kEndFadeSeconds), mix.size());
    for (std::size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

Samples MixDown(const Recipe& recipe) {
    // Leaves each layer a range of seeds for its doubles: layer 2 starts at 200.
    constexpr std::uint64_t kSeedsPerLayer = 100;
    Samples mix;
    for (std::size_t i = 0; i < recipe.layers.size(); ++i) AddLayer(mix, *recipe.layers[i], recipe, i * kSeedsPerLayer);
    AddReverb(mix, recipe.reverb, recipe.reverbTime);
    RemoveRumble(mix);
    if (recipe.loop > 0) {
        CloseLoop(mix, SampleAt(recipe.loop));
    } else {
        TrimEnd(mix);
    }
    Overdrive(mix, recipe.drive);
    // Overdrive changes the level, so the peak is set last.
    Normalise(mix, recipe.peak);
    return mix;
}

}  // namespace sounds
