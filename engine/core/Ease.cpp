/*
 * Shapes progress from 0 to 1 by an easing curve. Only each family's "in" curve is written out,
 * and Eased reflects it for the others. Its index arithmetic needs Ease to list in, out and in-out
 * for each family from InSine on, in the table's order.
 */
#include "engine/core/Ease.h"

#include "engine/core/Math.h"

#include <array>

namespace engine {
namespace {

float OutBounce(float t) {
    constexpr float kStiffness = 7.5625f;
    const auto arc = [t](float center, float floor) { return kStiffness * (t - center) * (t - center) + floor; };
    // Four parabolas that meet at height 1, each rebounding less than the last.
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

/// The "in" curve of each family, in the order of `Ease`; the other two of a family are its reflections.
constexpr std::array<float (*)(float), 10> kInCurves{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
    // Returns exact ends, where the exponential curve would start at 2^-10 instead of 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kInCurves.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        // Squared, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
