#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The document in the tags that `Text` knows. Tags written in the document itself show as text.
std::string MarkdownToRichText(std::string_view markdown);

}  // namespace engine
