#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

/// A typeface, "PATH.otf". Lengths are shares of the font size.
class Font {
public:
    struct Glyph {
        std::uint32_t index = 0;
        /// Where its character begins in the shaped text.
        std::size_t byte = 0;
        float advance = 0;
        Vec2 offset{0};
    };

    /// A glyph's distance field.
    struct Picture {
        /// Null for a blank glyph.
        const Texture* texture = nullptr;
        Rect uv;
        /// Around the pen.
        Rect bounds;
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
    /// Made when first asked for.
    const Picture& PictureOf(std::uint32_t glyph) const;
    /// The value of the distance fields at that distance outside a glyph.
    static float EdgeAt(float distance);

private:
    struct Face;

    std::string m_path;
    std::unique_ptr<Face> m_face;
};

}  // namespace engine
