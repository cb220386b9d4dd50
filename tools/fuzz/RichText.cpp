// A document: markdown becomes rich text, and any rich text, tags written by hand among them, becomes spans. Escaped
// text shows as written.
#include "engine/ui/text/Markdown.h"
#include "engine/ui/text/RichText.h"
#include "tools/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    engine::ParseRichText(engine::MarkdownToRichText(text), 20);
    engine::ParseRichText(text, 20);
    std::string shown;
    for (const engine::TextSpan& span : engine::ParseRichText(engine::EscapeRichText(text), 20)) shown += span.text;
    if (shown != text) __builtin_trap();
    return 0;
}
