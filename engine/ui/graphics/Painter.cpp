/*
 * Turns shapes in an element's space into quads on the screen. The shapes all end in `DrawQuad`,
 * which projects the corners, applies the alpha and saturation, and hands the quad to the batch.
 * The clip is pushed for as long as the painter lives, so painters on one batch must end in the
 * reverse order of their creation.
 */
#include "engine/ui/graphics/Painter.h"

#include "engine/render/Texture.h"

namespace engine {

namespace {

// True only if all corners lie beyond the same edge. A slanted quad that passes by a corner of the
// clip may be kept, which costs drawing time but loses nothing.
bool IsOutside(const std::array<Vertex2D, 4>& corners, Rect clip) {
    return std::ranges::all_of(corners, [&](const Vertex2D& corner) { return corner.position.y < clip.y; }) ||
           std::ranges::all_of(corners, [&](const Vertex2D& corner) { return corner.position.y > clip.Max().y; }) ||
           std::ranges::all_of(corners, [&](const Vertex2D& corner) { return corner.position.x < clip.x; }) ||
           std::ranges::all_of(corners, [&](const Vertex2D& corner) { return corner.position.x > clip.Max().x; });
}

/// Where a clock's hand meets the edge of the square from -1 to 1.
Vec2 OnSquare(float turns) {
    const Vec2 hand(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    // Dividing by the larger component pushes the hand out to the edge: an eighth of a turn gives
    // about (0.71, 0.71), which becomes the corner (1, 1).
    return hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

Painter::Painter(Batch2D& batch, const Setting& setting) : m_batch(batch), m_setting(setting) {
    if (m_setting.clip) m_batch.PushClip(*m_setting.clip);
}

Painter::~Painter() {
    if (m_setting.clip) m_batch.PopClip();
}

void Painter::DrawRect(Rect rect, Color color, const Paint& paint, Rect uv, float slant) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    DrawQuad({{{min, {uv.x, uv.Max().y}, color},
               {{max.x, min.y}, uv.Max(), color},
               {{max.x + slant, max.y}, {uv.Max().x, uv.y}, color},
               {{min.x + slant, max.y}, uv.Min(), color}}},
             paint);
}

void Painter::DrawTexture(Rect rect, const Texture& texture, Color color, Rect uv) {
    // A texture 100 wide on a rectangle 200 wide, at 1.5 pixels per unit, is asked for at scale 3.
    const float scale = PixelsPerUnit() * std::max(rect.width / texture.Size().x, rect.height / texture.Size().y);
    DrawRect(rect, color, {.texture = &texture.AtScale(scale)}, uv);
}

void Painter::DrawSector(Rect rect, float turns, Color color, const Paint& paint) {
    // The square's corners lie on eighths of a turn, so each wedge has a straight outer edge.
    constexpr float kWedge = 1.0f / 8;
    const auto vertexAt = [&](Vec2 point) {
        return Vertex2D{rect.Center() + point * rect.Size() * 0.5f, Vec2(1 + point.x, 1 - point.y) * 0.5f, color};
    };
    // For 0.3 turns this makes three wedges, from 0, 0.125 and 0.25, the last one cut short at
    // 0.3.
    for (int wedge = 0; wedge * kWedge < std::abs(turns); ++wedge) {
        const Vertex2D from = vertexAt(OnSquare(std::copysign(wedge * kWedge, turns)));
        const Vertex2D to = vertexAt(OnSquare(std::copysign(std::min((wedge + 1) * kWedge, std::abs(turns)), turns)));
        // Repeating the last corner folds the quad into a triangle.
        DrawQuad({vertexAt(Vec2(0)), from, to, to}, paint);
    }
}

void Painter::DrawQuad(std::array<Vertex2D, 4> corners, Paint paint) {
    // The first corner's alpha decides for the whole quad.
    if (corners[0].color.a <= 0) return;
    for (Vertex2D& corner : corners) {
        const Vec4 projected = m_setting.toScreen * Vec4(corner.position, 0, 1);
        // A corner at or behind the viewpoint has no valid place on screen, so the whole quad is
        // given up.
        if (projected.w <= 0) return;
        corner.position = Vec2(projected) / projected.w;
        corner.color.a *= m_setting.alpha;
    }
    // The clip is in screen coordinates, so this test has to follow the projection.
    if (m_setting.clip && IsOutside(corners, *m_setting.clip)) return;
    paint.saturation = m_setting.saturation;
    m_batch.AddQuad(corners[0], corners[1], corners[2], corners[3], paint);
}

}  // namespace engine
