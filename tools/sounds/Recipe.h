// What the files in assets/Sounds hold; docs/sound.md describes the fields. Times are seconds and pitches hertz.
#pragma once

#include "engine/assets/Assets.h"
#include "tools/sounds/Score.h"

#include <array>
#include <optional>
#include <vector>

namespace sounds {

/// A frequency that may glide: a number, or [[time, hertz], ...].
class Sweep {
public:
    Sweep() = default;
    explicit Sweep(const engine::Curve& hertz);

    float At(float time) const { return std::exp2(m_octaves.Evaluate(time)); }

private:
    engine::Curve m_octaves;
};

enum class Waveform { Sine, Triangle, Square, Saw, Noise, Crackle };

struct Recipe;

/// One note of an instrument: an oscillator or another recipe, through filters and an envelope.
struct Tone {
    struct Partial {
        float ratio = 1;
        float gain = 1;
    };
    struct Wobble {
        float rate = 0;
        float depth = 0;
    };

    Waveform wave = Waveform::Sine;
    engine::Asset<Recipe> sound;
    Sweep pitch{{{{0, kConcertPitch}}}};
    std::vector<Partial> partials{{}};
    float damping = 0;
    Wobble vibrato;
    Wobble tremolo;
    std::optional<Sweep> lowPass;
    std::optional<Sweep> highPass;
    std::vector<Sweep> bands;
    float resonance = 0.8f;
    float drive = 0;
    float attack = 0.002f;
    float hold = 0;
    float decay = 0.3f;
    float sustain = 0;
    bool steady = false;
    float gain = 1;

    static void Describe(engine::Fields<Tone>& fields);
};

/// A tone, with others that double it, and when they sound.
struct Layer : Tone {
    std::vector<Tone> with;
    float at = 0;
    std::optional<float> step;
    Score notes;
    float transpose = 0;

    static void Describe(engine::Fields<Layer>& fields);
};

struct Recipe {
    std::vector<engine::Asset<Layer>> layers;
    float step = 0.125f;
    /// The length of a sound that repeats; 0 for one that does not.
    float loop = 0;
    float reverb = 0;
    float reverbTime = 1;
    float drive = 0;
    float peak = 0.9f;

    static void Describe(engine::Fields<Recipe>& fields);
    void OnLoaded(const engine::LoadContext& context) const;
};

}  // namespace sounds

namespace engine {

template <>
struct Codec<sounds::Sweep> {
    static void Load(sounds::Sweep& target, const Value& value, const LoadContext& context);
};

/// Two numbers.
template <detail::OneOf<sounds::Tone::Partial, sounds::Tone::Wobble> Pair>
struct Codec<Pair> {
    static void Load(Pair& target, const Value& value, const LoadContext& context) {
        const auto [first, second] = FromValue<std::array<float, 2>>(value, context);
        target = {first, second};
    }
};

}  // namespace engine
