/*
 * Binds the fields of sound files to tones, layers and recipes, and rejects values that the
 * synthesis could not work with. A Sweep is checked as plain hertz by its codec and only then
 * converted to octaves. A recipe is checked once loaded, when a layer's values can be compared
 * with the recipe's own.
 */
#include "tools/sounds/Recipe.h"

namespace sounds {

// Keys are stored as octaves and At turns them back, so glides sound even: halfway between 110 and
// 440 hertz lies 220, not 275.
Sweep::Sweep(const engine::Curve& hertz) : m_octaves(hertz) {
    for (auto& key : m_octaves.keys) key.value = std::log2(key.value);
}

void Tone::Describe(engine::Fields<Tone>& fields) {
    fields.Add("wave", &Tone::wave);
    fields.Add("sound", &Tone::sound);
    fields.Add("pitch", &Tone::pitch);
    fields.Add("partials", &Tone::partials);
    fields.Add("damping", &Tone::damping);
    fields.Add("vibrato", &Tone::vibrato);
    fields.Add("tremolo", &Tone::tremolo);
    fields.Add("lowPass", &Tone::lowPass);
    fields.Add("highPass", &Tone::highPass);
    fields.Add("bands", &Tone::bands);
    fields.Add("resonance", &Tone::resonance);
    fields.Add("drive", &Tone::drive);
    fields.Add("attack", &Tone::attack);
    fields.Add("hold", &Tone::hold);
    fields.Add("decay", &Tone::decay);
    fields.Add("sustain", &Tone::sustain);
    fields.Add("steady", &Tone::steady);
    fields.Add("gain", &Tone::gain);
}

void Layer::Describe(engine::Fields<Layer>& fields) {
    // A layer is itself a tone, so its file takes the tone's fields beside those below.
    fields.Extends<Tone>();
    fields.Add("with", &Layer::with);
    fields.Add("at", &Layer::at);
    fields.Add("step", &Layer::step);
    fields.Add("notes", &Layer::notes);
    fields.Add("transpose", &Layer::transpose);
}

void Recipe::Describe(engine::Fields<Recipe>& fields) {
    fields.Add("layers", &Recipe::layers);
    fields.Add("step", &Recipe::step);
    fields.Add("loop", &Recipe::loop);
    fields.Add("reverb", &Recipe::reverb);
    fields.Add("reverbTime", &Recipe::reverbTime);
    fields.Add("drive", &Recipe::drive);
    fields.Add("peak", &Recipe::peak);
}

// These checks guard later arithmetic: AddLayer divides by the step, and the 16-bit conversion
// needs a peak below 1.
void Recipe::OnLoaded(const engine::LoadContext& context) const {
    if (layers.empty()) context.Fail("expected some layers");
    if (peak <= 0 || peak >= 1) context.Member("peak").Fail("must lie between 0 and 1");
    for (const engine::Asset<Layer>& layer : layers) {
        if (!layer || layer->at < 0 || layer->step.value_or(step) <= 0) context.Fail("a layer has no place in time");
        // A steady tone takes its length from the loop, so without one it would have none.
        if (layer->steady && loop <= 0) context.Fail("only a loop can have a steady layer");
    }
}

}  // namespace sounds

void engine::Codec<sounds::Sweep>::Load(sounds::Sweep& target, const Value& value, const LoadContext& context) {
    // A single number becomes a curve with one key at time 0.
    const Curve hertz = value.IsList() ? FromValue<Curve>(value, context) : Curve{{{0, value.AsFloat()}}};
    // This has to come before the conversion, because zero or a negative number has no logarithm.
    if (std::ranges::any_of(hertz.keys, [](const Curve::Key& key) { return key.value <= 0; })) {
        context.Fail("a frequency must be above 0");
    }
    target = sounds::Sweep(hertz);
}
