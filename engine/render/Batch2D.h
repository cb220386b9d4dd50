#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Texture;

struct Vertex2D {
    /// Screen pixels from the lower left.
    Vec2 position;
    /// From the texture's top left.
    Vec2 uv;
    Color color;
};

/// How triangles are filled: the texture times the vertices' colour.
struct Paint {
    /// None is plain colour. It must live until the frame is drawn.
    const Texture* texture = nullptr;
    bool additive = false;
    /// When set, the texture's alpha is a distance field, filled with a crisp edge where it exceeds this (0.5 is a
    /// glyph's own outline). Outlined text is drawn twice: in the outline's colour with a lower edge, then in its own.
    std::optional<float> distanceEdge;
    /// 0 draws in greys.
    float saturation = 1;

    bool operator==(const Paint&) const = default;
};

/// A frame's screen-space triangles, drawn in the order they were added. Neighbours with the same paint and clip share
/// one draw. It only records, so it works without a GL context.
class Batch2D {
public:
    static constexpr Rect kWholeTexture{0, 0, 1, 1};

    struct Run {
        Paint paint;
        std::optional<Rect> clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// `indices` count from the first of `vertices`; either winding draws.
    void AddTriangles(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices, const Paint& paint);
    /// The corners in order around the quad.
    void AddQuad(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, const Vertex2D& d, const Paint& paint);
    /// Shows the `uv` part of the texture upright.
    void AddRect(const Rect& rect, Color color, const Paint& paint = {}, const Rect& uv = kWholeTexture);

    /// Until the matching `PopClip`, only what lies in this rectangle and in all outer ones is drawn.
    void PushClip(const Rect& rect);
    void PopClip();

    void Clear();
    std::span<const Vertex2D> Vertices() const { return m_vertices; }
    std::span<const std::uint32_t> Indices() const { return m_indices; }
    std::span<const Run> Runs() const { return m_runs; }

private:
    std::vector<Vertex2D> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Run> m_runs;
    std::vector<Rect> m_clips;
};

}  // namespace engine
