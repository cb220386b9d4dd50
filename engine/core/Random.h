#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>

namespace engine {

/// A small generator that gives the same sequence for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : m_state(seed) {}

    std::uint64_t Bits();
    /// From 0 up to 1.
    float Value();
    /// From `min` up to, but without, `max`; `min` when the two are equal.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t m_state;
};

/// The application's seeded generator. What is only decoration and draws a lot (particles) seeds a stream of its own.
class Random {
public:
    static RandomStream& Stream();

    static float Value() { return Stream().Value(); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }
    static Vec3 OnUnitSphere() { return Stream().OnUnitSphere(); }
    static Quat Rotation();
    /// A version 4 identifier, in lower case with hyphens.
    static std::string Guid();

    /// One element, each with the same chance. Throws when there is none.
    template <class List>
    static decltype(auto) Pick(List& list) {
        if (std::empty(list)) throw std::out_of_range("nothing to pick from");
        return list[Range(0, static_cast<int>(std::size(list)))];
    }
};

}  // namespace engine
