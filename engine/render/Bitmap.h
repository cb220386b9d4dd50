#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// `Rgba` is four bytes a pixel with straight alpha. `Alpha` is one, and draws as white with that alpha.
enum class PixelFormat { Rgba, Alpha };

/// Pixels in memory, in rows from the top without padding.
struct Bitmap {
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<std::uint8_t> bytes;

    /// A transparent image.
    static Bitmap Blank(int width, int height, PixelFormat format = PixelFormat::Rgba);
    /// Reads a PNG or JPEG; none when the bytes are neither or the picture is larger than `kMaxSide`.
    static std::optional<Bitmap> Decode(std::string_view encoded);
    /// Draws an SVG document at that size; none when it is malformed.
    static std::optional<Bitmap> Rasterize(std::string_view svg, int width, int height);

    int BytesPerPixel() const { return format == PixelFormat::Rgba ? 4 : 1; }
    Color At(int x, int y) const;
    /// Copies an image of the same format, its top left corner to (x, y). Throws when it does not fit.
    void Paste(const Bitmap& source, int x, int y);
    std::string EncodePng() const;
};

}  // namespace engine
