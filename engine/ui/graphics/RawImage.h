#pragma once

#include "engine/assets/Assets.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

class Texture;

/// A texture stretched over the rectangle: a download, a video, a camera's picture. Without one it draws nothing.
class RawImage : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);

    const Asset<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(Asset<Texture> texture) { m_texture = std::move(texture); }
    /// The part of the texture that shows, as shares from the lower left.
    void SetUvRect(Rect uv) { m_uv = uv; }

    void Draw(Painter& painter, Rect rect) const override;

private:
    Asset<Texture> m_texture;
    Rect m_uv{0, 0, 1, 1};
};

}  // namespace engine
