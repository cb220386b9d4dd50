#pragma once

#include "engine/core/Color.h"
#include "engine/ui/layout/Anchors.h"
#include "engine/ui/text/Font.h"

namespace engine {

/// What decides where the glyphs of a text go.
struct TextStyle {
    /// `Font::Default` when empty.
    Asset<Font> font;
    float size = 48;
    /// A text too large for its rectangle shrinks, but not below this.
    float minSize = 30;
    float lineHeight = 1.15f;
    Alignment alignment = Alignment::Center;
    bool wraps = true;
    bool isRich = true;

    bool operator==(const TextStyle&) const = default;
};

/// How the glyphs are edged. The lengths are shares of the font size.
struct TextOutline {
    float width = 0.085f;
    /// How much further the outline reaches downwards.
    float drop = 0.06f;
    Color color = Color::Hex(0x121C33);
};

}  // namespace engine
