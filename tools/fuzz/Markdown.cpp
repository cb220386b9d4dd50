// A document in markdown becomes rich text whose tags all pair: text without tags or entities of its own shows none.
#include "engine/ui/text/Markdown.h"

#include "engine/ui/text/RichText.h"
#include "tools/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markdown = fuzz::Text(data, size);
    std::string shown;
    for (const engine::TextSpan& span : engine::ParseRichText(engine::MarkdownToRichText(markdown), 20))
        shown += span.text;
    const bool writesNoTag = markdown.find_first_of("<&") == markdown.npos;
    if (writesNoTag && shown.find('<') != shown.npos) __builtin_trap();
    return 0;
}

std::vector<std::string> fuzz::Seeds() {
    return DocumentSections();
}
