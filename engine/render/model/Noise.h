#pragma once

#include <cstdint>

namespace engine {

/// Repeatable numbers for shaping art. It is apart from the game's random source, so that loading or drawing something
/// never changes how the game plays out.
class Noise {
public:
    explicit Noise(int seed) : m_state(static_cast<std::uint64_t>(seed)) {}

    float Between(float min, float max) { return min + (max - min) * Next(); }
    /// From -`amount` to `amount`.
    float Within(float amount) { return Between(-amount, amount); }

private:
    /// SplitMix64, cut to the bits that a float holds.
    float Next() {
        std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return static_cast<float>((bits ^ bits >> 31) >> 40) / (1 << 24);
    }

    std::uint64_t m_state;
};

}  // namespace engine
