#pragma once

#include "engine/render/Batch2D.h"
#include "engine/render/gl/Device.h"

namespace engine {
class NightVisionEffect;
}

namespace engine::gl {

/// Draws in the plane of the bound target.
class FlatPass {
public:
    explicit FlatPass(Device& device);

    void DrawBatch(const Batch2D& batch, Vec2 targetSize);
    void DrawNightVision(const NightVisionEffect& effect, const ColorTarget& source);

private:
    void Begin(const Batch2D& batch);
    void ApplyPaint(const Paint& paint, Vec2 targetSize);

    Device& m_device;
    ProgramVariants m_programs;
    ProgramVariants m_nightVision;
    VertexArray m_layout;
    Buffer m_vertices;
    Buffer m_indices;
};

}  // namespace engine::gl
