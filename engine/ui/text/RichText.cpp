/*
 * Splits tagged text into spans of one style each, in three passes: cut it into tokens, turn tags
 * without meaning or partner back into text, then build the spans. The second pass has to come
 * before the third, which takes it for granted that tags are valid and paired. Tokens are views
 * into the caller's text, while the spans own copies and may outlive it.
 */
#include "engine/ui/text/RichText.h"

#include "engine/core/Strings.h"

#include <map>

namespace engine {

namespace {

// EscapeRichText spells out both tags itself, so they must change together.
constexpr std::string_view kVerbatimOpen = "<noparse>";
constexpr std::string_view kVerbatimClose = "</noparse>";
constexpr float kLongestLength = 1000;

struct Token {
    enum class Kind { Text, Open, Close };

    Kind kind = Kind::Text;
    // What shows if the token is or becomes text; for a tag, the whole tag with its brackets.
    std::string_view source;
    std::string_view name;
    std::string_view value;
};

/// A number of units, or with "%" a share of `whole`.
std::optional<float> ParseLength(std::string_view text, float whole) {
    const bool isShare = text.ends_with('%');
    const std::optional<float> number = ParseNumber<float>(text.substr(0, text.size() - (isShare ? 1 : 0)));
    // NOLINTNEXTLINE(readability-simplify-boolean-expr): so that NaN is refused too
    if (!number || !(*number >= 0 && *number <= kLongestLength)) return std::nullopt;
    // With a whole of 40, "150%" gives 60. The limit is checked before this, so a share may reach
    // ten times the whole.
    return isShare ? whole * *number / 100 : *number;
}

template <class T, class Target>
bool AssignIfSet(Target& target, const std::optional<T>& value) {
    if (value) target = *value;
    return value.has_value();
}

/// Returns false for a tag that means nothing.
bool ApplyTag(const Token& tag, TextSpan& style, float baseSize) {
    if (tag.name == "b") return style.isBold = true;
    if (tag.name == "i") return style.isItalic = true;
    if (tag.name == "u") return style.isUnderlined = true;
    if (tag.name == "color") return AssignIfSet(style.color, Color::Parse(tag.value));
    // The share is of the base size, not of an enclosing size tag, so nested percentages do not
    // multiply.
    if (tag.name == "size") return AssignIfSet(style.size, ParseLength(tag.value, baseSize));
    if (tag.name == "indent") return AssignIfSet(style.indent, ParseLength(tag.value, baseSize));
    if (tag.name == "link") return AssignIfSet(style.link, std::optional<std::string>(tag.value));
    return false;
}

Token ReadTag(std::string_view source) {
    const std::string_view body = source.substr(1, source.size() - 2);
    if (body == "br") return {.source = "\n"};
    if (body.starts_with('/')) return {Token::Kind::Close, source, body.substr(1)};

    const std::size_t equals = body.find('=');
    // Split at the first equals sign, so that a further one inside a link's address stays in the
    // value.
    std::string_view value = equals == std::string_view::npos ? "" : body.substr(equals + 1);
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    return {Token::Kind::Open, source, body.substr(0, equals), value};
}

/// Takes the next token off the front of `rest`.
Token TakeToken(std::string_view& rest) {
    const auto take = [&](std::size_t length) {
        // An npos length is cut to what is left, so a text without a further bracket is taken
        // whole.
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(taken.size());
        return taken;
    };
    if (rest.starts_with(kVerbatimOpen)) {
        if (const std::size_t end = rest.find(kVerbatimClose); end != std::string_view::npos) {
            return {.source =
                        take(end + kVerbatimClose.size()).substr(kVerbatimOpen.size(), end - kVerbatimOpen.size())};
        }
    }
    if (rest.starts_with('<')) {
        // Another opening bracket before the closing one means that this one starts no tag; it is
        // then taken as text, up to the next.
        const std::size_t end = rest.find_first_of("<>", 1);
        if (end != std::string_view::npos && rest[end] == '>') return ReadTag(take(end + 1));
    }
    // Searching from 1 takes at least one character, so the loop in ParseRichText comes to an end.
    return {.source = take(rest.find('<', 1))};
}

// Matches by name alone, so b and i may overlap. A closer pairs with the latest opener of its
// name: of two b tags before a single closer, the first becomes text. The pointers hold because
// the vector is not resized here.
void DemoteStrayTags(std::vector<Token>& tokens) {
    std::map<std::string_view, std::vector<Token*>> open;
    for (Token& token : tokens) {
        TextSpan scratch;
        if (token.kind == Token::Kind::Open && ApplyTag(token, scratch, 1)) {
            open[token.name].push_back(&token);
        } else if (token.kind == Token::Kind::Close && !open[token.name].empty()) {
            open[token.name].pop_back();
        } else {
            token.kind = Token::Kind::Text;
        }
    }
    for (const auto& [name, unclosed] : open) {
        for (Token* token : unclosed) token->kind = Token::Kind::Text;
    }
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, float size) {
    std::vector<Token> tokens;
    while (!text.empty()) tokens.push_back(TakeToken(text));
    DemoteStrayTags(tokens);

    std::vector<TextSpan> spans{{.size = size}};
    std::map<std::string_view, std::vector<const Token*>> open;
    for (const Token& token : tokens) {
        if (token.kind == Token::Kind::Text) {
            spans.back().text += token.source;
            continue;
        }
        if (token.kind == Token::Kind::Open) {
            open[token.name].push_back(&token);
        } else {
            open[token.name].pop_back();
        }
        // The style is rebuilt from the innermost open tag of each name, so closing an inner color
        // brings the outer one back.
        TextSpan& next = spans.emplace_back(TextSpan{.size = size});
        for (const auto& [name, tags] : open) {
            if (!tags.empty()) ApplyTag(*tags.back(), next, size);
        }
    }
    // Adjacent tags leave empty spans between them. An empty text ends up with no span at all.
    std::erase_if(spans, [](const TextSpan& span) { return span.text.empty(); });
    return spans;
}

std::string EscapeRichText(std::string_view text) {
    // No tag can begin without this bracket, so the closing one needs no escape.
    return ReplaceAll(text, "<", "<noparse><</noparse>");
}

}  // namespace engine
