/*
 * Draws a chosen part of a texture over the whole rectangle, whatever its proportions.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/graphics/Painter.h"

namespace engine {

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Extends<Graphic>();
    fields.Add("texture", &RawImage::m_texture);
    fields.Add("uv", &RawImage::m_uv);
}

void RawImage::Draw(Painter& painter, Rect rect) const {
    if (m_texture)
        painter.DrawTexture(rect, *m_texture, GetColor(), {m_uv.x, 1 - m_uv.Max().y, m_uv.width, m_uv.height});
}

}  // namespace engine
