/*
 * A plain colour value whose arithmetic works channel by channel and clamps nothing, so results
 * may leave the range 0 to 1.
 */
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// An sRGB colour with straight alpha, each channel from 0 to 1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Shifts bind tighter than the mask, so each channel is moved down and then cut to one
        // byte: 0xFF8000 gives 1, 128 / 255 and 0.
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec3 Rgb() const { return {r, g, b}; }
    Vec4 Rgba() const { return {r, g, b, a}; }

    bool operator==(const Color&) const = default;
    // Alpha is added like the rest, so two opaque colours sum to an alpha of 2.
    Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha too; use WithAlpha afterwards to keep the old one.
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
