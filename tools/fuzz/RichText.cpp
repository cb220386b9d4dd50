// Rich text, tags written by hand among them, and the same text read as markdown, laid out in the packaged font.
// Escaped text shows as written.
#include "engine/ui/text/RichText.h"

#include "engine/core/Json.h"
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

namespace {

void CollectRichTexts(const engine::Value& value, std::vector<std::string>& texts) {
    if (value.IsString() && value.AsString().find('<') != std::string::npos) texts.push_back(value.AsString());
    if (value.IsList()) {
        for (const engine::Value& element : value.AsList()) CollectRichTexts(element, texts);
    }
    if (value.IsMap()) {
        for (const auto& [key, member] : value.AsMap()) CollectRichTexts(member, texts);
    }
}

}  // namespace

/// The rich texts of the packaged templates, and the repository's documents as their view shows them.
std::vector<std::string> fuzz::Seeds() {
    std::vector<std::string> seeds;
    for (const std::filesystem::directory_entry& file :
         std::filesystem::recursive_directory_iterator(Repository() / "assets/Templates")) {
        if (file.path().extension() == ".json") CollectRichTexts(engine::ParseJson(Read(file.path())), seeds);
    }
    for (const std::string& section : DocumentSections()) seeds.push_back(engine::MarkdownToRichText(section));
    return seeds;
}
