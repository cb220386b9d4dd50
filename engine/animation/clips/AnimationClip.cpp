/*
 * Reads channel names, shapes the curve through a track's keys and answers what a clip shows at a
 * given moment. Finish must run once the keys are complete, because Sample relies on the slopes
 * and on the extra keys it adds to a loop. Time arrives as a count of cycles, which Progress maps
 * onto the 0 to 1 that keys are placed on.
 */
#include "engine/animation/clips/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

/// The slope through the middle of three keys. It is level at a peak and beside a hold, so a curve never overshoots.
Vec4 SlopeThrough(const Track::Key& before, const Track::Key& key, const Track::Key& after) {
    // Neighbouring keys must differ in `at`, since their distance is the divisor.
    const Vec4 in = (key.value - before.value) / (key.at - before.at);
    const Vec4 out = (after.value - key.value) / (after.at - key.at);
    Vec4 slope{};
    for (int i = 0; i < Vec4::length(); ++i) {
        // The harmonic mean, for each component alone. Slopes of 1 and 3 give 2 * 3 / 4 = 1.5,
        // nearer the flatter side; if the signs differ or one is 0, the slope stays 0.
        if (in[i] * out[i] > 0) slope[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
    }
    return slope;
}

Vec4 Between(const Track::Key& from, const Track::Key& to, float at) {
    const float span = to.at - from.at;
    const float t = (at - from.at) / span;
    if (to.ease) return LerpUnclamped(from.value, to.value, Eased(*to.ease, t));
    const float left = 1 - t;
    // A cubic Hermite curve: the first part runs level at both ends, and the second bends it to
    // the keys' slopes. Slopes are per unit of progress, hence the factor span.
    return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) +
           (from.slope * left - to.slope * t) * (span * t * left);
}

Track::Key Shifted(Track::Key key, float by) {
    key.at += by;
    return key;
}

}  // namespace

Channel Channel::Parse(std::string_view text, const LoadContext& context) {
    const std::size_t colon = text.find(':');
    Channel channel;
    channel.object = text.substr(0, colon);
    // Without a colon the whole text names the object, and the channel is its rotation.
    const std::string_view property = colon == std::string_view::npos ? "rotation" : text.substr(colon + 1);
    if (const std::size_t dot = property.find('.'); dot != std::string_view::npos) {
        channel.property = Property::Field;
        channel.component = property.substr(0, dot);
        channel.field = property.substr(dot + 1);
        return channel;
    }
    for (const Property candidate : EnumValues<Property>()) {
        channel.property = candidate;
        // Names match in lower case only. Field is left out because it needs the dotted form
        // handled above.
        if (candidate != Property::Field && ToLower(EnumName(candidate)) == property) return channel;
    }
    context.Fail("expected rotation, position, offset, scale, active or Class.field after the colon");
}

Channel Channel::Mirrored() const {
    Channel other = *this;
    other.object = object.find("Left") != std::string::npos ? ReplaceAll(object, "Left", "Right")
                                                            : ReplaceAll(object, "Right", "Left");
    return other;
}

std::optional<Vec4> Track::NumbersOf(const Value& value) {
    // One number fills all four components, so 2 can stand for an even scale. A shorter list
    // leaves the rest at 0.
    if (value.IsNumber()) return Vec4(value.AsFloat());
    if (value.IsString()) {
        const std::optional<Color> color = Color::Parse(value.AsString());
        return color ? std::optional(color->Rgba()) : std::nullopt;
    }
    if (!value.IsList() || std::ssize(value.AsList()) > Vec4::length()) return std::nullopt;
    Vec4 numbers{};
    for (int i = 0; const Value& element : value.AsList()) {
        if (!element.IsNumber()) return std::nullopt;
        numbers[i++] = element.AsFloat();
    }
    return numbers;
}

void Track::Finish(bool loop) {
    // Keys at 0.1 and 0.6 become -0.4, 0.1, 0.6 and 1.1, so any progress lies between two keys.
    // Keys that already span a whole cycle are left alone.
    const bool wraps = loop && keys.size() > 1 && keys.back().at - keys.front().at < 1;
    if (wraps) {
        keys.push_back(Shifted(keys.front(), 1));
        keys.insert(keys.begin(), Shifted(keys[keys.size() - 2], -1));
    }
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = SlopeThrough(keys[i - 1], keys[i], keys[i + 1]);
    if (wraps) {
        // The added keys have a neighbour on one side only, so they take the slopes of the keys
        // they copy.
        keys.front().slope = keys[keys.size() - 2].slope;
        keys.back().slope = keys[1].slope;
    }
}

// Needs at least one key. Before the first key and after the last, that key's value holds.
Vec4 Track::Sample(float at) const {
    const auto next = std::ranges::find_if(keys, [at](const Key& key) { return key.at > at; });
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    // The numbers of a track with choices are indices, and a blend of two would point at an
    // unrelated entry.
    if (next == keys.end() || !choices.empty()) return previous.value;
    return Between(previous, *next, at);
}

void AnimationEvent::Describe(Fields<AnimationEvent>& fields) {
    fields.Add("at", &AnimationEvent::at);
    fields.Add("call", &AnimationEvent::call);
    fields.Add("with", &AnimationEvent::with);
}

float AnimationClip::Progress(double cycles) const {
    // After 2.25 cycles a loop is at 0.25, and any other clip rests at 1. A loop at exactly 1 is
    // back at 0.
    return static_cast<float>(loop ? cycles - std::floor(cycles) : std::clamp(cycles, 0.0, 1.0));
}

Vec3 AnimationClip::RootMotionAfter(double cycles) const {
    // After 2.25 cycles a loop has covered two whole carries plus that at 0.25, so it does not
    // jump back when it wraps.
    const float wholeCycles = loop ? static_cast<float>(std::floor(cycles)) : 0;
    return rootMotion.Evaluate(1) * wholeCycles + rootMotion.Evaluate(Progress(cycles));
}

}  // namespace engine
