#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "engine/ui/text/TextStyle.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class TextLayout;

/// A label: outlined, wrapped and shrunk to fit its rectangle. It knows the tags <b>, <i>, <u>, <color=#RRGGBB>,
/// <size=40>, <size=150%>, <link="id">, <indent=40>, <noparse> and <br>; any other, or one left open, shows as text.
class Text : public Graphic, public LayoutController {
public:
    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    /// The text as the player reads it, without its tags.
    const std::string& PlainText() const;

    const Asset<Font>& GetFont() const { return m_font; }
    void SetFont(Asset<Font> font) { m_font = std::move(font); }
    float FontSize() const { return m_size; }
    void SetFontSize(float size) { m_size = size; }
    void SetRich(bool isRich) { m_isRich = isRich; }

    /// The room that it takes in its rectangle as that is now.
    Vec2 RenderedSize() const;
    /// False when it spills out of its rectangle even at its smallest.
    bool Fits() const;
    /// The id of the link at a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;
    /// Where the glyphs are, from the lower left of the rectangle.
    const TextLayout& Layout() const;

    void Draw(Painter& painter, Rect rect) const override;
    void Arrange() override;

private:
    TextStyle Style() const;
    const TextLayout& LayoutIn(Vec2 room) const;

    std::string m_text;
    Asset<Font> m_font;
    float m_size = TextStyle().size;
    float m_minSize = TextStyle().minSize;
    float m_lineHeight = TextStyle().lineHeight;
    Alignment m_alignment = Alignment::Center;
    bool m_wraps = true;
    bool m_isRich = true;
    float m_outlineWidth = TextOutline().width;
    Color m_outlineColor = TextOutline().color;
    /// The side of the rectangle that follows the text, if one does.
    std::optional<Orientation> m_growth;
    mutable std::shared_ptr<const TextLayout> m_layout;
};

}  // namespace engine
