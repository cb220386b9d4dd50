/*
 * Derives every random value from `Bits`, which advances the one number of state. The order and
 * count of draws are thus part of the result: an added draw shifts all later ones from that
 * stream.
 */
#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

#include <fmt/format.h>

namespace engine {

// SplitMix64.
std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    constexpr int kMantissaBits = 24;
    // A float holds 24 significant bits, so the largest result is 1 - 2^-24 and nothing rounds up
    // to 1.
    return static_cast<float>(Bits() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

int RandomStream::Range(int min, int max) {
    if (min == max) return min;
    // Taken in 64 bits, as the span of two ints can overflow an int. A negative span counts down:
    // `Range(5, 2)` gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    const auto offset = static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Area grows with the square of the radius, so without the root the points would crowd the
    // centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    // Equal bands of height have equal area on a sphere, so an even height gives even coverage.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomStream& Random::Stream() {
    return PerRun<RandomStream>::Get();
}

Quat Random::Rotation() {
    const Quat facing = LookRotation(OnUnitSphere());
    return facing * AngleAxis(Range(0.0f, 360.0f), kForward);
}

std::string Random::Guid() {
    const std::uint64_t high = Stream().Bits();
    const std::uint64_t low = Stream().Bits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace engine
