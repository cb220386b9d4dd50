#pragma once

#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextStyle.h"

#include <span>

namespace engine {

class Painter;

/// A text shaped, broken into lines and placed in a rectangle whose lower left corner is the origin.
class TextLayout {
public:
    struct PlacedGlyph {
        Font::Glyph glyph;
        const TextSpan* span = nullptr;
        const Font* font = nullptr;
        /// On the baseline.
        Vec2 pen{0};
        /// Its advance by its line's height.
        Rect box;

        char Character() const { return span->text[glyph.byte]; }
        bool IsBlank() const {
            return Character() == ' ' || Character() == '\n' || Character() == '\t' || Character() == '\r';
        }
        float Advance() const { return Character() == '\n' || Character() == '\r' ? 0 : glyph.advance * span->size; }
    };

    TextLayout(std::string text, TextStyle style, Vec2 room);
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    bool IsOf(const std::string& text, const TextStyle& style, Vec2 room) const;

    const std::string& PlainText() const { return m_plainText; }
    std::span<const PlacedGlyph> Glyphs() const { return m_glyphs; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    /// The font size after shrinking.
    float FontSize() const { return m_style.size * m_shrink; }
    Vec2 Size() const { return m_size; }
    /// Inside the rectangle, with no word broken.
    bool Fits() const;
    std::optional<std::string> LinkAt(Vec2 point) const;

    void Draw(Painter& painter, Vec2 origin, Color color, const TextOutline& outline) const;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        Vec2 size{0};
    };

    void Shape();
    void BreakLines();
    std::size_t EndOfLineFrom(std::size_t begin);
    Vec2 Measure(std::size_t begin, std::size_t end) const;
    /// Where a glyph starts when the pen is at `x`.
    float StartOf(const PlacedGlyph& placed, float x) const { return std::max(x, placed.span->indent * m_shrink); }
    void Place();
    void DrawGlyph(Painter& painter, const PlacedGlyph& placed, Vec2 origin, Color color, float growth) const;

    std::string m_text;
    TextStyle m_style;
    Vec2 m_room;
    std::vector<TextSpan> m_spans;
    std::string m_plainText;
    std::vector<PlacedGlyph> m_glyphs;
    std::vector<Line> m_lines;
    Vec2 m_size{0};
    float m_shrink = 1;
    bool m_brokeWord = false;
};

}  // namespace engine
