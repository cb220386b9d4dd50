/*
 * Draws 2D batches and whole-target effects through one vertex array and one pair of buffers,
 * which are refilled for each batch or effect.
 */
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
    void DrawWithSoftEdges(const ColorTarget& source);

private:
    /// With the program in use.
    void DrawWhole(const ColorTarget& source, Color color);
    void Begin(const Batch2D& batch);
    void ApplyPaint(const Paint& paint, Vec2 targetSize);

    // Held by reference, so the device must outlive the pass.
    Device& m_device;
    // Its variant depends on the paint; the other two programs have no switches.
    ProgramVariants m_programs;
    ProgramVariants m_nightVision;
    ProgramVariants m_edgeFilter;
    VertexArray m_layout;
    Buffer m_vertices;
    Buffer m_indices;
};

}  // namespace engine::gl
