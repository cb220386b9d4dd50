/*
 * Draws and measures a string by way of a cached TextLayout. Setters only change fields; the next
 * query or draw notices through LayoutIn that text, style or room differ, and lays out anew.
 */
#include "engine/ui/text/Text.h"

#include "engine/ui/layout/Elements.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

void Text::Describe(Fields<Text>& fields) {
    fields.Extends<Graphic>();
    fields.Add("text", &Text::m_text);
    fields.Add("font", &Text::m_font);
    fields.Add("size", &Text::m_size);
    fields.Add("minSize", &Text::m_minSize);
    fields.Add("lineHeight", &Text::m_lineHeight);
    fields.Add("align", &Text::m_alignment);
    fields.Add("wrap", &Text::m_wraps);
    fields.Add("rich", &Text::m_isRich);
    fields.Add("outline", &Text::m_outlineWidth);
    fields.Add("outlineColor", &Text::m_outlineColor);
    fields.Add("grow", &Text::m_growth);
    fields.Operation("SetText", &Text::SetText);
}

const std::string& Text::PlainText() const {
    return Layout().PlainText();
}

Vec2 Text::RenderedSize() const {
    return Layout().Size();
}

bool Text::Fits() const {
    return Layout().Fits();
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(Object(), screenPoint);
    if (!local) return std::nullopt;
    // The layout counts from the lower left of the rectangle, the local point from the object's
    // origin.
    return Layout().LinkAt(*local - RectTransform::LocalRectOf(Object()).Min());
}

const TextLayout& Text::Layout() const {
    return LayoutIn(RectTransform::LocalRectOf(Object()).Size());
}

void Text::Draw(Painter& painter, Rect rect) const {
    LayoutIn(rect.Size()).Draw(painter, rect.Min(), GetColor(), {.width = m_outlineWidth, .color = m_outlineColor});
}

// The rectangle follows the text here, so Style switches off what would make the text follow the
// rectangle: shrinking, and wrapping when the width grows.
void Text::Arrange() {
    if (m_growth) RectTransform::Of(Object()).SetExtent(*m_growth, RenderedSize()[AxisOf(*m_growth)]);
}

TextStyle Text::Style() const {
    return {.font = m_font,
            .size = m_size,
            .minSize = m_growth ? m_size : m_minSize,
            .lineHeight = m_lineHeight,
            .alignment = m_alignment,
            .wraps = m_wraps && m_growth != Orientation::Horizontal,
            .isRich = m_isRich};
}

const TextLayout& Text::LayoutIn(Vec2 room) const {
    const TextStyle style = Style();
    // Replaces the old layout, so a reference from Layout or PlainText holds only until a call
    // that finds a change.
    if (!m_layout || !m_layout->IsOf(m_text, style, room)) m_layout = std::make_shared<TextLayout>(m_text, style, room);
    return *m_layout;
}

}  // namespace engine
