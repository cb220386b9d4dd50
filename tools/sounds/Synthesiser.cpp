/*
 * Renders one tone as samples. An oscillator per partial, or another recipe played at a different
 * speed, supplies the raw sound, which then goes through filters, overdrive, the envelope with its
 * tremolo, and levelling. A tone built on a recipe calls MixDown, which calls Synthesise again for
 * that recipe's layers. Random streams start from the stroke's seed, so the same stroke gives the
 * same noise.
 */
#include "tools/sounds/Synthesiser.h"

#include "engine/core/Random.h"
#include "tools/sounds/Mixdown.h"

namespace sounds {

namespace {

constexpr float kTurn = 2 * engine::kPi;
// This is 19845 hertz, kept below half the sample rate, where the tangent in Filter::Tune has its
// pole.
constexpr float kHighestFrequency = 0.45f * kSampleRate;
/// Glides and wobbles are followed in steps of this many samples.
constexpr std::size_t kControlPeriod = 16;
/// A steady tone fades in and out over this long, and the two ends overlap where the loop closes.
constexpr float kSeamSeconds = 0.04f;
/// A decay falls by this many factors of e before it is cut off.
constexpr float kDecayDepth = 5;

float SecondAt(std::size_t sample) {
    return static_cast<float>(sample) / kSampleRate;
}

/// Smooths the jump of a saw or square over two samples, which keeps high notes from aliasing.
float EdgeCorrection(float phase, float phaseStep) {
    // At phase 0 this gives -1, which lifts the saw from -1 to 0; just before the wrap the next
    // line pulls it from 1 to 0. The jump thus passes through the middle.
    if (phase < phaseStep) return -std::pow(1 - phase / phaseStep, 2.0f);
    if (phase > 1 - phaseStep) return std::pow(1 + (phase - 1) / phaseStep, 2.0f);
    return 0;
}

float Oscillate(Waveform wave, float phase, float phaseStep, engine::RandomStream& random) {
    const auto saw = [phaseStep](float at) { return 2 * at - 1 - EdgeCorrection(at, phaseStep); };
    switch (wave) {
        case Waveform::Sine: return std::sin(kTurn * phase);
        case Waveform::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case Waveform::Saw: return saw(phase);
        // Two saws half a cycle apart leave a square: at phase 0.25 it is -0.5 - 0.5 = -1. Both of
        // its edges get the correction.
        case Waveform::Square: return saw(phase) - saw(std::fmod(phase + 0.5f, 1.0f));
        case Waveform::Noise: return random.Range(-1.0f, 1.0f);
        // The chance per sample is the frequency over the sample rate, so 20 hertz gives about 20
        // clicks a second at random moments.
        case Waveform::Crackle: return random.Value() < phaseStep ? random.Range(-1.0f, 1.0f) : 0;
    }
    return 0;
}

void AddPartial(Samples& samples, const Tone& tone, Tone::Partial partial, const Stroke& stroke) {
    engine::RandomStream random(stroke.seed);
    // Only partials above the base pitch fade by damping: a ratio of 3 and a damping of 2 lose a
    // factor of e to the 4th each second.
    const float fadePerSample = std::exp(-tone.damping * std::max(partial.ratio - 1, 0.0f) / kSampleRate);
    float gain = partial.gain;
    float phaseStep = 0;
    // Kept as a double because small rounding errors would add up over many thousands of steps.
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlPeriod == 0) {
            const float time = SecondAt(i);
            // Vibrato depth is in semitones, so a depth of 1 bends the pitch up and down by a
            // twelfth of an octave.
            const float bend = std::exp2(tone.vibrato.depth / 12 * std::sin(kTurn * tone.vibrato.rate * time));
            phaseStep = tone.pitch.At(time) * stroke.pitchRatio * partial.ratio * bend / kSampleRate;
        }
        // A partial that is too high falls silent, but its phase still advances, so it can return
        // when the pitch glides down.
        if (phaseStep * kSampleRate < kHighestFrequency) {
            samples[i] += gain * Oscillate(tone.wave, static_cast<float>(phase), phaseStep, random);
        }
        phase += phaseStep;
        phase -= std::floor(phase);
        gain *= fadePerSample;
    }
}

// Reads the source at another speed, blending neighbouring samples. A speed of 2 raises the pitch
// by an octave and halves the length. The 2 samples held back keep before + 1 inside the source.
Samples Resampled(const Samples& source, float speed) {
    Samples samples(static_cast<std::size_t>(static_cast<float>(source.size() - 2) / speed));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double place = static_cast<double>(i) * speed;
        const auto before = static_cast<std::size_t>(place);
        samples[i] = std::lerp(source[before], source[before + 1], static_cast<float>(place - before));
    }
    return samples;
}

Samples Filtered(Samples samples, const Sweep& hertz, float resonance, float Filter::Output::*output) {
    Filter filter;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlPeriod == 0) filter.Tune(hertz.At(SecondAt(i)), resonance);
        samples[i] = filter.Process(samples[i]).*output;
    }
    return samples;
}

void ApplyFilters(Samples& samples, const Tone& tone) {
    if (!tone.bands.empty()) {
        // Each band filters the same input and the results are summed; the low and high pass below
        // run one after the other on that sum.
        Samples sum(samples.size());
        for (const Sweep& band : tone.bands) {
            std::ranges::transform(sum, Filtered(samples, band, tone.resonance, &Filter::Output::band), sum.begin(),
                                   std::plus());
        }
        samples = std::move(sum);
    }
    // When there are bands, the tone's resonance is meant for them, so the passes use the default.
    const float resonance = tone.bands.empty() ? tone.resonance : Tone().resonance;
    if (tone.lowPass) samples = Filtered(std::move(samples), *tone.lowPass, resonance, &Filter::Output::low);
    if (tone.highPass) samples = Filtered(std::move(samples), *tone.highPass, resonance, &Filter::Output::high);
}

struct Envelope {
    float attack;
    float hold;
    float decay;
    bool isLinear;

    static Envelope Of(const Tone& tone, const Stroke& stroke) {
        // The tone lasts one seam longer than the loop: 2.04 seconds for a loop of 2. CloseLoop
        // lays that fade-out over the fade-in, and because both are linear, their gains add up to
        // 1.
        if (tone.steady) return {kSeamSeconds, stroke.loopLength - kSeamSeconds, kSeamSeconds, true};
        // Sustain is a share of the written note and includes the attack: half of a 0.4 second
        // note with an attack of 0.05 holds for 0.15.
        return {tone.attack, tone.hold + std::max(tone.sustain * stroke.noteLength - tone.attack, 0.0f), tone.decay,
                false};
    }

    float Length() const { return attack + hold + decay; }

    float At(float time) const {
        if (time < attack) return time / attack;
        const float fallen = engine::InverseLerp(attack + hold, Length(), time);
        if (isLinear) return 1 - fallen;
        // A bare exponential would stop at about 0.007 and click. Subtracting that rest and
        // rescaling makes the decay run from exactly 1 to exactly 0.
        const float floor = std::exp(-kDecayDepth);
        return (std::exp(-kDecayDepth * fallen) - floor) / (1 - floor);
    }
};

Samples Generate(const Tone& tone, const Stroke& stroke, float seconds) {
    // The length comes from the recipe here; the envelope's seconds and the tone's own wave, pitch
    // and partials play no part.
    if (tone.sound) return Resampled(MixDown(*tone.sound), stroke.pitchRatio);
    Samples samples(SampleAt(seconds));
    for (const Tone::Partial& partial : tone.partials) AddPartial(samples, tone, partial, stroke);
    return samples;
}

}  // namespace

Samples Synthesise(const Tone& tone, const Stroke& stroke) {
    const Envelope envelope = Envelope::Of(tone, stroke);
    Samples samples = Generate(tone, stroke, envelope.Length());
    ApplyFilters(samples, tone);
    // Overdrive comes before the envelope, so the roughness stays the same while the note fades.
    Overdrive(samples, tone.drive);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = SecondAt(i);
        // Each beat of a tremolo rises fast and dies away slowly, like a rotor's slap or a piston's knock.
        const float beat = 0.5f + 0.5f * std::cos(kTurn * std::sqrt(std::fmod(time * tone.tremolo.rate, 1.0f)));
        // A recipe brings its own envelopes, so just the tremolo is applied to it.
        samples[i] *= (tone.sound ? 1 : envelope.At(time)) * (1 - tone.tremolo.depth * beat);
    }
    Normalise(samples, tone.gain);
    return samples;
}

void Normalise(Samples& samples, float peak) {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    // Silence stays as it is, since there is no peak to divide by.
    if (highest == 0) return;
    for (float& sample : samples) sample *= peak / highest;
}

// The amount is the peak fed into tanh: 1 comes out at about 0.76, while 3 comes out at about
// 0.995 with its top much flatter. Callers level the result again.
void Overdrive(Samples& samples, float amount) {
    if (amount <= 0) return;
    Normalise(samples, amount);
    for (float& sample : samples) sample = std::tanh(sample);
}

// The filter's state is left alone, so it can be retuned in the middle of a sound without a break.
void Filter::Tune(float hertz, float resonance) {
    m_gain = std::tan(engine::kPi * std::min(hertz, kHighestFrequency) / kSampleRate);
    m_loss = 1 / resonance;
}

Filter::Output Filter::Process(float input) {
    // Solves for the high output directly, so that high + m_loss * band + low equals the input
    // within the same sample.
    const float high = (input - (m_loss + m_gain) * m_bandState - m_lowState) / (1 + m_gain * (m_gain + m_loss));
    const float band = m_gain * high + m_bandState;
    const float low = m_gain * band + m_lowState;
    // Both states carry over to the next sample, so samples have to be processed in order and each
    // sound needs a filter of its own.
    m_bandState = band + m_gain * high;
    m_lowState = low + m_gain * band;
    return {low, band, high};
}

}  // namespace sounds
