#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Revision.h"

#include <map>
#include <span>

namespace engine {

/// A picture to draw with. Pixels and texture coordinates count from its top left. Nothing here needs a GL context:
/// a texture is rasterised and uploaded when it is first drawn.
class Texture {
public:
    /// The packaged "PATH.svg", "PATH.png" or "PATH.jpg". "PATH.json" is a render target, or colours a "pattern": an
    /// SVG in a file ".svg.in", in which each of the "colors" replaces its name in braces.
    static Asset<Texture> LoadAsset(const std::string& path);
    /// From a PNG or JPEG; empty, with an error logged, when it cannot be decoded.
    static Asset<Texture> FromBytes(std::string_view encoded);
    /// Empty when the document states no size.
    static Asset<Texture> FromSvg(std::string svg);
    static Asset<Texture> FromBitmap(Bitmap image);
    /// Transparent until `Update` fills it.
    static Asset<Texture> Create(int width, int height, PixelFormat format = PixelFormat::Rgba);
    /// For a `Camera` to draw into. It is authored in place, or as "PATH.json", as {"renderTarget": [width, height]};
    /// the file lets a camera and an image share it.
    static Asset<Texture> CreateRenderTarget(int width, int height);

    /// For an SVG, the size its document states.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Size() const { return {m_width, m_height}; }
    bool IsVector() const { return !m_svg.empty(); }
    bool IsRenderTarget() const { return m_isRenderTarget; }

    /// An SVG rasterised for drawing at `scale` times its size; this texture itself when it is no SVG. Scales are
    /// rounded up to a few steps and kept, so it may be asked every frame. The result lives as long as this texture.
    const Texture& AtScale(float scale) const;

    /// Replaces a block of pixels, given in this texture's format in rows from the top. Throws when it does not fit.
    void Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    /// Empty for a render target.
    const Bitmap& Pixels() const;
    const Revision& GetRevision() const { return m_revision; }

private:
    Texture(int width, int height) : m_width(width), m_height(height) {}

    int m_width;
    int m_height;
    bool m_isRenderTarget = false;
    std::string m_svg;
    mutable Bitmap m_pixels;
    mutable std::map<int, Asset<Texture>> m_scaled;
    Revision m_revision;
};

template <>
struct Codec<Asset<Texture>> {
    static void Load(Asset<Texture>& target, const Value& value, const LoadContext& context);
};

}  // namespace engine
