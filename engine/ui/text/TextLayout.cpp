/*
 * Lays out text in a given room and draws it. The constructor shapes the glyphs once, breaks them
 * into lines again at ever smaller scales until they fit or the minimum is reached, and only then
 * gives them positions. Advances are kept as shares of the font size, so shrinking needs no new
 * shaping. Glyphs point into m_spans, which must therefore not change after Shape.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/graphics/Painter.h"

namespace engine {

namespace {

constexpr float kShrinkStep = 0.96f;
/// Overflow that rounding may cause.
constexpr float kSlack = 0.5f;
// Shares of the font size.
constexpr float kItalicSlant = 0.2f;
/// Outlines would otherwise close the gaps between words.
constexpr float kExtraWordGap = 0.08f;
constexpr float kUnderlineDepth = 0.17f;
constexpr float kUnderlineThickness = 0.07f;

}  // namespace

TextLayout::TextLayout(std::string text, TextStyle style, Vec2 room)
    : m_text(std::move(text)), m_style(std::move(style)), m_room(room) {
    Shape();
    BreakLines();
    // At size 40 with a minimum of 20 this is 0.5, and the sizes tried are 40, 38.4, 36.9 and so
    // on down to 20. The floor of one unit holds for smaller minimums.
    const float smallest = std::max(m_style.minSize, 1.0f) / m_style.size;
    while (!Fits() && m_shrink > smallest) {
        m_shrink = std::max(m_shrink * kShrinkStep, smallest);
        BreakLines();
    }
    Place();
}

bool TextLayout::IsOf(const std::string& text, const TextStyle& style, Vec2 room) const {
    return room == m_room && style == m_style && text == m_text;
}

bool TextLayout::Fits() const {
    // Extra line height need not fit: at FontSize() 40 and a line height of 1.2, a single line
    // measures 48 but passes in a room of 40. A broken word counts as a misfit whatever the size,
    // so shrinking goes on to keep words whole.
    const float leading = (m_style.lineHeight - 1) * FontSize();
    return !m_brokeWord && m_size.x <= m_room.x + kSlack && m_size.y - leading <= m_room.y + kSlack;
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    // Boxes cover the advance and the full line height, so a point between two letters of a link
    // still hits it.
    const auto hit =
        std::ranges::find_if(m_glyphs, [&](const PlacedGlyph& placed) { return placed.box.Contains(point); });
    return hit == m_glyphs.end() ? std::nullopt : hit->span->link;
}

void TextLayout::Shape() {
    m_spans = m_style.isRich ? ParseRichText(m_text, m_style.size) : std::vector<TextSpan>{{m_text, m_style.size}};
    for (const TextSpan& span : m_spans) {
        const Font* font = span.isBold || !m_style.font ? Font::Default().get() : m_style.font.get();
        for (Font::Glyph glyph : font->Shape(span.text)) {
            // Each span is shaped on its own, so the byte counts from the start of the span.
            if (span.text[glyph.byte] == ' ') glyph.advance += kExtraWordGap;
            m_glyphs.push_back({glyph, &span, font});
        }
        m_plainText += span.text;
    }
}

// Starts from scratch on each call, since the constructor repeats it while shrinking.
// EndOfLineFrom moves on by at least one glyph, so the loop ends and no line is empty. Without
// glyphs there are no lines and the size is zero.
void TextLayout::BreakLines() {
    m_lines.clear();
    m_size = Vec2(0);
    m_brokeWord = false;
    for (std::size_t begin = 0; begin < m_glyphs.size(); begin = m_lines.back().end) {
        const std::size_t end = EndOfLineFrom(begin);
        const Vec2 size = Measure(begin, end);
        m_lines.push_back({begin, end, size});
        m_size = {std::max(m_size.x, size.x), m_size.y + size.y};
    }
}

std::size_t TextLayout::EndOfLineFrom(std::size_t begin) {
    std::size_t lastWordStart = begin;
    float x = 0;
    for (std::size_t i = begin; i < m_glyphs.size(); ++i) {
        const PlacedGlyph& placed = m_glyphs[i];
        // The newline belongs to the line that it ends.
        if (placed.Character() == '\n') return i + 1;
        x = StartOf(placed, x) + placed.Advance() * m_shrink;
        if (placed.IsBlank()) {
            lastWordStart = i + 1;
        } else if (m_style.wraps && x > m_room.x + kSlack && i > begin) {
            if (lastWordStart > begin) return lastWordStart;
            m_brokeWord = true;
            return i;
        }
    }
    return m_glyphs.size();
}

Vec2 TextLayout::Measure(std::size_t begin, std::size_t end) const {
    Vec2 size(0);
    float x = 0;
    for (const PlacedGlyph& placed : Glyphs().subspan(begin, end - begin)) {
        x = StartOf(placed, x) + placed.Advance() * m_shrink;
        // With wrapping, blanks at the end of a line add no width, so they do not disturb the
        // alignment.
        if (!placed.IsBlank() || !m_style.wraps) size.x = x;
        size.y = std::max(size.y, placed.span->size * m_shrink * m_style.lineHeight);
    }
    return size;
}

void TextLayout::Place() {
    const Vec2 share = ShareOf(m_style.alignment);
    // Starts at the top of the text and steps down line by line. In a room of 100, lines of 60 in
    // all with a share of 0.5 start at 80 and end at 20.
    float bottom = (m_room.y - m_size.y) * share.y + m_size.y;
    for (const Line& line : m_lines) {
        bottom -= line.size.y;
        const float left = (m_room.x - line.size.x) * share.x;
        // Capitals sit in the middle of the line, which is what centres a label to the eye.
        const float capHeight = m_glyphs[line.begin].font->CapHeight() * line.size.y / m_style.lineHeight;
        const float baseline = bottom + (line.size.y - capHeight) / 2;
        float x = 0;
        for (PlacedGlyph& placed : std::span(m_glyphs).subspan(line.begin, line.end - line.begin)) {
            x = StartOf(placed, x);
            placed.pen = {left + x, baseline};
            placed.box = {left + x, bottom, placed.Advance() * m_shrink, line.size.y};
            x += placed.box.width;
        }
    }
}

void TextLayout::Draw(Painter& painter, Vec2 origin, Color color, const TextOutline& outline) const {
    if (outline.width > 0) {
        // Squared, or the outline would show through a fading text and darken it.
        const Color edge = outline.color.WithAlpha(outline.color.a * color.a * color.a);
        // All outlines come before the first face, or the outline of one glyph would cover its
        // neighbour.
        for (const PlacedGlyph& placed : m_glyphs) {
            DrawGlyph(painter, placed, origin - Vec2(0, outline.drop * FontSize()), edge, outline.width);
            DrawGlyph(painter, placed, origin, edge, outline.width);
        }
    }
    const auto colorOf = [&](const TextSpan& span) {
        // A tag's own colour stays, but fades with the label.
        return span.color ? *span.color * kWhite.WithAlpha(color.a) : color;
    };
    for (const PlacedGlyph& placed : m_glyphs) DrawGlyph(painter, placed, origin, colorOf(*placed.span), 0);
    for (const PlacedGlyph& placed : m_glyphs) {
        if (!placed.span->isUnderlined) continue;
        const float size = placed.span->size * m_shrink;
        const Vec2 corner = origin + placed.pen - Vec2(0, kUnderlineDepth * size);
        // Each piece is as wide as the glyph's advance, blanks included, so that the pieces join
        // into one line.
        painter.DrawRect({corner.x, corner.y, placed.box.width, kUnderlineThickness * size}, colorOf(*placed.span));
    }
}

void TextLayout::DrawGlyph(Painter& painter, const PlacedGlyph& placed, Vec2 origin, Color color, float growth) const {
    if (placed.IsBlank()) return;
    const Font::Picture& picture = placed.font->PictureOf(placed.glyph.index);
    if (!picture.texture) return;

    const float size = placed.span->size * m_shrink;
    const float slant = placed.span->isItalic ? kItalicSlant * size : 0;
    // Slanting must leave the baseline in place. The bottom edge moves by the slant times its own
    // height above the baseline, to the left if it lies below, and the last argument of DrawRect
    // adds the rest up to the top edge.
    const Vec2 pen = origin + placed.pen + placed.glyph.offset * size + Vec2(slant * picture.bounds.y, 0);
    painter.DrawRect(Rect::FromCorners(pen + picture.bounds.Min() * size, pen + picture.bounds.Max() * size), color,
                     {.texture = picture.texture, .distanceEdge = Font::EdgeAt(growth)}, picture.uv,
                     slant * picture.bounds.height);
}

}  // namespace engine
