/*
 * Collects a frame's triangles into one vertex and one index array, split into runs of like paint
 * and clip. Quads and rectangles are broken down until they reach the one method that appends. The
 * clip on top of the stack at that moment is stored with the run, so a later push or pop leaves
 * earlier triangles as they were.
 */
#include "engine/render/Batch2D.h"

#include <array>

namespace engine {

void Batch2D::AddTriangles(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices,
                           const Paint& paint) {
    const std::optional<Rect> clip = m_clips.empty() ? std::nullopt : std::optional(m_clips.back());
    if (indices.empty() || (clip && (clip->width <= 0 || clip->height <= 0))) return;

    if (m_runs.empty() || m_runs.back().paint != paint || m_runs.back().clip != clip) {
        m_runs.push_back({paint, clip, static_cast<std::uint32_t>(m_indices.size())});
    }
    const auto firstVertex = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    // Shifted to count from the start of the shared array: a second quad's 0, 1, 2 become 4, 5, 6.
    for (const std::uint32_t index : indices) m_indices.push_back(firstVertex + index);
    m_runs.back().indexCount += indices.size();
}

void Batch2D::AddQuad(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, const Vertex2D& d, const Paint& paint) {
    static constexpr std::array<std::uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
    AddTriangles(std::array{a, b, c, d}, kIndices, paint);
}

void Batch2D::AddRect(const Rect& rect, Color color, const Paint& paint, const Rect& uv) {
    const auto corner = [&](float x, float y) {
        // Y rises on the screen but falls in the texture, hence 1 - y.
        return Vertex2D{rect.Min() + rect.Size() * Vec2(x, y), uv.Min() + uv.Size() * Vec2(x, 1 - y), color};
    };
    AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1), paint);
}

void Batch2D::PushClip(const Rect& rect) {
    const Rect outer = m_clips.empty() ? rect : m_clips.back();
    // Cut to the outer clip, so that the top entry alone stands for all of them.
    m_clips.push_back(Rect::FromCorners(glm::max(rect.Min(), outer.Min()), glm::min(rect.Max(), outer.Max())));
}

void Batch2D::PopClip() {
    if (!m_clips.empty()) m_clips.pop_back();
}

void Batch2D::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_runs.clear();
    m_clips.clear();
}

}  // namespace engine
