#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A typeface, "PATH.otf". Lengths are shares of the font size unless they say pixels.
class Font {
public:
    struct Glyph {
        std::uint32_t index = 0;
        /// Where its character begins in the shaped text.
        std::size_t byte = 0;
        float advance = 0;
        Vec2 offset{0};
    };

    /// How much of each pixel a glyph covers, top row first.
    struct Coverage {
        int width = 0;
        int height = 0;
        /// The lower left corner, in pixels from the pen.
        Vec2 origin{0};
        std::vector<std::uint8_t> pixels;
    };

    static Asset<Font> LoadAsset(const std::string& path);
    /// "Fonts/Display", the heavy face of labels and of bold text.
    static Asset<Font> Default();

    Font(const std::string& path, std::string bytes);
    ~Font();

    const std::string& AssetPath() const { return m_path; }
    float CapHeight() const;
    /// Bytes that are no UTF-8 become replacement glyphs.
    std::vector<Glyph> Shape(std::string_view text) const;
    /// The glyph at a size in pixels, grown all round by `outlinePixels`.
    Coverage Rasterize(std::uint32_t glyph, float sizePixels, float outlinePixels) const;

private:
    struct Face;

    std::string m_path;
    std::unique_ptr<Face> m_face;
};

}  // namespace engine
