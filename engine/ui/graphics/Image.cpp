/*
 * Draws a sprite or a plain colour in one of two ways. A sliced sprite is cut into a grid of three
 * by three, whose corners keep their size. Anything else is drawn as one picture, fitted to its
 * proportions unless stretched. A partial fill differs between them: the sliced sprite is squeezed
 * whole into the filled part, borders included, while the other is cropped.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/ui/graphics/Painter.h"

namespace engine {

namespace {

/// The part of a rectangle that a straight fill shows, as shares from the lower left.
Rect FilledShare(FillDirection direction, float amount) {
    switch (direction) {
        case FillDirection::Left: return {1 - amount, 0, amount, 1};
        case FillDirection::Up: return {0, 0, 1, amount};
        case FillDirection::Down: return {0, 1 - amount, 1, amount};
        // Covers `Right`, and also the turning directions when the sprite is sliced, since
        // `DrawSliced` has no sectors.
        default: return {0, 0, amount, 1};
    }
}

Rect PartOf(Rect rect, Rect share) {
    return Rect::FromCorners(rect.Min() + rect.Size() * share.Min(), rect.Min() + rect.Size() * share.Max());
}

Rect FitInside(Rect rect, Vec2 proportions) {
    // A square sprite in a rectangle of 200 by 100 comes out as 100 by 100, centred.
    const Vec2 half = proportions * std::min(rect.width / proportions.x, rect.height / proportions.y) * 0.5f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

/// The four cuts across a length, from its low end. Borders that do not fit give way evenly.
std::array<float, 4> Cuts(float start, float length, float low, float high) {
    // Borders of 30 and 30 on a length of 40 shrink to 20 each. The cuts are then 0, 20, 20 and
    // 40, and the empty middle is skipped by `Painter::DrawRect`.
    const float squeeze = low + high > length ? length / (low + high) : 1;
    return {start, start + low * squeeze, start + length - high * squeeze, start + length};
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Extends<Graphic>();
    fields.Add("sprite", &Image::m_sprite);
    fields.Add("fill", &Image::m_fillAmount);
    fields.Add("fillDirection", &Image::m_fillDirection);
    fields.Add("borderScale", &Image::m_borderScale);
    fields.Add("stretch", &Image::m_stretches);
}

void Image::Draw(Painter& painter, Rect rect) const {
    if (m_fillAmount <= 0 || rect.width <= 0 || rect.height <= 0) return;
    if (m_sprite && m_sprite->IsSliced()) {
        // Clamped here as well, because an authored fill goes straight into the field, past
        // `SetFillAmount`.
        DrawSliced(painter, PartOf(rect, FilledShare(m_fillDirection, Clamp01(m_fillAmount))));
    } else {
        DrawWhole(painter, m_sprite && !m_stretches ? FitInside(rect, m_sprite->Size()) : rect);
    }
}

void Image::DrawSliced(Painter& painter, Rect rect) const {
    const Insets& border = m_sprite->Border();
    const Vec2 size = m_sprite->Size();
    const auto xs = Cuts(rect.x, rect.width, border.left * m_borderScale, border.right * m_borderScale);
    const auto ys = Cuts(rect.y, rect.height, border.bottom * m_borderScale, border.top * m_borderScale);
    // The texture's cuts leave out the border scale, which changes how large the borders appear,
    // not which part of the sprite they are.
    const auto us = Cuts(0, 1, border.left / size.x, border.right / size.x);
    const auto vs = Cuts(0, 1, border.bottom / size.y, border.top / size.y);
    const Paint paint{.texture = &m_sprite->TextureAt(painter.PixelsPerUnit() * m_borderScale)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Rows count from the bottom but texture coordinates from the top, hence the flip: a
            // bottom row from 0 to 0.2 reads 0.8 to 1.
            painter.DrawRect(Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}), GetColor(), paint,
                             Rect::FromCorners({us[column], 1 - vs[row + 1]}, {us[column + 1], 1 - vs[row]}));
        }
    }
}

void Image::DrawWhole(Painter& painter, Rect rect) const {
    Paint paint;
    if (m_sprite) {
        const Vec2 zoom = rect.Size() / m_sprite->Size();
        // A stretched sprite may be enlarged more along one axis; the larger zoom gives enough
        // pixels for both.
        paint.texture = &m_sprite->TextureAt(painter.PixelsPerUnit() * std::max(zoom.x, zoom.y));
    }
    const float amount = Clamp01(m_fillAmount);
    if (m_fillDirection == FillDirection::Clockwise || m_fillDirection == FillDirection::CounterClockwise) {
        painter.DrawSector(rect, m_fillDirection == FillDirection::Clockwise ? amount : -amount, GetColor(), paint);
    } else {
        const Rect share = FilledShare(m_fillDirection, amount);
        painter.DrawRect(PartOf(rect, share), GetColor(), paint,
                         {share.x, 1 - share.Max().y, share.width, share.height});
    }
}

}  // namespace engine
