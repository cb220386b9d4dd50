#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A stretch of text that no tag divides.
struct TextSpan {
    std::string text;
    float size = 0;
    /// Where its lines begin at the earliest.
    float indent = 0;
    std::optional<Color> color;
    std::optional<std::string> link;
    bool isBold = false;
    bool isItalic = false;
    bool isUnderlined = false;
};

/// Reads the tags that `Text` lists. A tag that is unknown, malformed or without its partner stays in the text.
std::vector<TextSpan> ParseRichText(std::string_view text, float size);
/// Rich text that shows exactly as `text` is written.
std::string EscapeRichText(std::string_view text);

}  // namespace engine
