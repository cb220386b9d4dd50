/*
 * Turns hex colour text into a Color, or into nothing when its length, its leading # or a digit is
 * wrong.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* last = text.data() + text.size();
    if (std::from_chars(text.data() + 1, last, bits, 16).ptr != last) return std::nullopt;
    // "#FF000080" leaves 0xFF0000 after the shift, and 0x80 gives an alpha of 128 / 255.
    return hasAlpha ? Hex(bits >> 8, (bits & 0xFF) / 255.0f) : Hex(bits);
}

}  // namespace engine
