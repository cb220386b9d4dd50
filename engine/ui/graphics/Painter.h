#pragma once

#include "engine/render/Batch2D.h"

namespace engine {

/// Draws in one element's own space.
class Painter {
public:
    struct Setting {
        /// May hold a perspective.
        Mat4 toScreen{1};
        /// How finely vector pictures are rasterised.
        float pixelsPerUnit = 1;
        float alpha = 1;
        float saturation = 1;
        std::optional<Rect> clip;
    };

    Painter(Batch2D& batch, const Setting& setting);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    float PixelsPerUnit() const { return m_setting.pixelsPerUnit; }

    /// `uv` counts from the texture's top left. `slant` shifts the top edge to the right.
    void DrawRect(Rect rect, Color color, const Paint& paint = {}, Rect uv = Batch2D::kWholeTexture, float slant = 0);
    void DrawTexture(Rect rect, const Texture& texture, Color color, Rect uv = Batch2D::kWholeTexture);
    /// The part of `rect` that a clock's hand sweeps in that many turns from twelve; negative turns run backwards.
    void DrawSector(Rect rect, float turns, Color color, const Paint& paint);
    /// The corners in order around the quad.
    void DrawQuad(std::array<Vertex2D, 4> corners, Paint paint);

private:
    Batch2D& m_batch;
    Setting m_setting;
};

}  // namespace engine
