/*
 * Draws 2D triangles and whole-target effects without depth test or culling. Begin uploads a batch
 * into the one pair of buffers that all draws here share. DrawBatch then goes through the runs,
 * setting paint and clip for each, while the night vision and soft edge passes choose their
 * program first and let DrawWhole draw the source as a single rectangle.
 */
#include "engine/render/gl/FlatPass.h"

#include "engine/core/Time.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/model/Noise.h"
#include "engine/render/world/NightVisionEffect.h"

namespace engine::gl {
namespace {

// Each value is the bit at the place of its name in the list given to m_programs, so both must
// keep the same order.
enum Switch : unsigned { kTexture = 1, kDistanceField = 2, kDesaturate = 4 };

/// How many grains of night vision there are up the screen.
constexpr float kGrainRows = 640;

// Rows are flipped for the scissor: in a target 100 high, a clip with y from 10 to 30 starts at
// row 70 and is 20 high. A clip wholly outside the target clamps to a box without area, which
// draws nothing.
void ApplyClip(const std::optional<Rect>& clip, Vec2 targetSize) {
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const glm::ivec2 min = glm::round(glm::clamp(clip->Min(), Vec2(0), targetSize));
    const glm::ivec2 max = glm::round(glm::clamp(clip->Max(), Vec2(0), targetSize));
    glScissor(min.x, static_cast<int>(targetSize.y) - max.y, max.x - min.x, max.y - min.y);
}

}  // namespace

FlatPass::FlatPass(Device& device)
    : m_device(device),
      m_programs(kFlatShader, {"TEXTURE", "DISTANCE_FIELD", "DESATURATE"}),
      m_nightVision(kNightVisionShader, {}),
      m_edgeFilter(kEdgeFilterShader, {}) {
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, uv));
    SetAttribute(2, 4, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, color));
}

void FlatPass::DrawBatch(const Batch2D& batch, Vec2 targetSize) {
    Begin(batch);
    glEnable(GL_BLEND);
    for (const Batch2D::Run& run : batch.Runs()) {
        ApplyPaint(run.paint, targetSize);
        ApplyClip(run.clip, targetSize);
        m_device.DrawIndices(run.firstIndex, run.indexCount);
    }
    // Left on, the last run's clip would also limit later draws and clears.
    glDisable(GL_SCISSOR_TEST);
}

void FlatPass::DrawNightVision(const NightVisionEffect& effect, const ColorTarget& source) {
    const Vec2 size = source.Size();
    Noise noise(static_cast<int>(Time::FrameCount()));
    const Vec2 grainShift = glm::floor(Vec2{noise.Between(0, kGrainRows), noise.Between(0, kGrainRows)});
    // A source of 1280 by 720 gets about 1138 by 640 grains, which keeps them square.
    m_nightVision.Use(0).SetDrawValues(std::array{Vec4(size, 1, 0), Vec4(effect.gain, effect.grain, effect.vignette, 0),
                                                  Vec4(size / size.y * kGrainRows, grainShift)});
    DrawWhole(source, effect.color);
}

void FlatPass::DrawWithSoftEdges(const ColorTarget& source) {
    const Vec2 size = source.Size();
    m_edgeFilter.Use(0).SetDrawValues(std::array{Vec4(size, 1, 0), Vec4(1.0f / size, 0, 0)});
    DrawWhole(source, kWhite);
}

void FlatPass::DrawWhole(const ColorTarget& source, Color color) {
    Batch2D screen;
    screen.AddRect(Rect::FromCorners({}, source.Size()), color);
    Begin(screen);
    // The source replaces what is in the target, whatever its alpha.
    glDisable(GL_BLEND);
    m_device.BindTexture(kMainUnit, source.TextureName(), Sampling::Flat);
    m_device.DrawIndices(0, screen.Indices().size());
}

void FlatPass::Begin(const Batch2D& batch) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(m_layout);
    // The vertex array remembers the index buffer but not this binding, which glBufferData needs.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, batch.Vertices().size_bytes(), batch.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, batch.Indices().size_bytes(), batch.Indices().data(), GL_STREAM_DRAW);
}

void FlatPass::ApplyPaint(const Paint& paint, Vec2 targetSize) {
    unsigned variant = 0;
    if (paint.saturation != 1) variant |= kDesaturate;
    if (paint.texture) {
        // A distance edge takes the place of plain texturing, so the two bits are never set
        // together.
        variant |= paint.distanceEdge ? kDistanceField : kTexture;
        m_device.BindTexture(kMainUnit, *paint.texture, Sampling::Flat);
    }
    // Additive paint needs no other blend function: with premultiplied colours, a source alpha of
    // 0 adds to the target. The flag for it is the third value, 0 when additive.
    m_programs.Use(variant).SetDrawValues(
        std::array{Vec4(targetSize, !paint.additive, 0), Vec4(paint.distanceEdge.value_or(0), paint.saturation, 0, 0)});
}

}  // namespace engine::gl
