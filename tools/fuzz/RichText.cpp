// A document: markdown becomes rich text, and any rich text, tags written by hand among them, becomes spans that are
// laid out in the packaged font. Escaped text shows as written.
#include "engine/ui/text/RichText.h"

#include "engine/core/Strings.h"
#include "engine/ui/text/Markdown.h"
#include "engine/ui/text/TextLayout.h"
#include "tools/fuzz/Fuzz.h"

namespace {

constexpr engine::Vec2 kRoom{300, 400};

/// At one size, as a document's page grows to hold it.
void LayOut(std::string text) {
    const engine::TextLayout layout(std::move(text), {.size = 20, .minSize = 20}, kRoom);
    layout.LinkAt(kRoom / 2.0f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    LayOut(engine::MarkdownToRichText(text));
    LayOut(std::string(text));
    std::string shown;
    for (const engine::TextSpan& span : engine::ParseRichText(engine::EscapeRichText(text), 20)) shown += span.text;
    if (shown != text) __builtin_trap();
    return 0;
}

/// The sections of the repository's own documents.
std::vector<std::string> fuzz::Seeds() {
    std::vector<std::string> seeds;
    for (const std::filesystem::directory_entry& document :
         std::filesystem::directory_iterator(Repository() / "docs")) {
        if (document.path().extension() != ".md") continue;
        for (const std::string& section : engine::Split(Read(document.path()), "\n## "))
            seeds.push_back("## " + section);
    }
    return seeds;
}
