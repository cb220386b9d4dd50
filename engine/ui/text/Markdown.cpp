/*
 * Converts markdown to the tags that ParseRichText reads, in one pass over the callbacks of md4c.
 * Entering a block or span writes what opens it and pushes its closer on a stack; leaving pops
 * down to the matching entry, so the tags come out properly nested. Line breaks and gaps between
 * blocks are written when the next block starts, not when one ends, and depend on two flags that
 * Write sets.
 */
#include "engine/ui/text/Markdown.h"

#include "engine/core/Strings.h"
#include "engine/ui/text/RichText.h"

#include <fmt/format.h>
#include <md4c.h>

#include <optional>
#include <ranges>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

namespace {

constexpr int kHeadingPercent[] = {145, 125, 110, 100, 100, 100};
// Per level, as a share of the base font size: at size 20 one level is 26 units and the deepest
// 130.
constexpr int kIndentPercent = 130;
constexpr int kDeepestIndent = 5;
// StartLine has already ended the line, so this newline makes an empty one of 45% height.
constexpr std::string_view kParagraphGap = "<size=45%>\n</size>";
constexpr std::string_view kHeadingColor = "<color=#FFC233>";
constexpr std::string_view kLinkColor = "<color=#6CC4FF>";
constexpr std::string_view kAsideColor = "<color=#B4C4E4>";

constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&amp;", "&"},  {"&lt;", "<"},   {"&gt;", ">"},  {"&quot;", "\""}, {"&apos;", "'"},  {"&#39;", "'"},
    {"&nbsp;", " "}, {"&copy;", "©"}, {"&reg;", "®"}, {"&trade;", "™"}, {"&ndash;", "–"}, {"&mdash;", "—"},
};

// An entity missing from the table is shown as it was written.
std::string_view DecodeEntity(std::string_view entity) {
    const auto* known = std::ranges::find(kEntities, entity, &std::pair<std::string_view, std::string_view>::first);
    return known == std::end(kEntities) ? entity : known->second;
}

// The address goes into a tag, which TakeToken would end or refuse at an angle bracket, so both
// brackets are percent-encoded. Quotes may stay, since ReadTag strips only the outer pair.
std::string AddressOf(const MD_ATTRIBUTE& href) {
    return ReplaceAll(ReplaceAll(ReplaceAll({href.text, href.size}, "<", "%3C"), ">", "%3E"), "&amp;", "&");
}

/// Follows the parser's walk of the document. Whatever is entered names what is to be written on leaving it. The parser
/// may leave what it never entered, or not leave what it did: a leave closes the innermost open block or span of its
/// kind and whatever is open inside that, a leave of nothing open is passed over, and what is open at the end is
/// closed then.
class RichTextWriter {
public:
    std::string Take() {
        while (!m_open.empty()) Close();
        return std::move(m_text);
    }

    void EnterBlock(MD_BLOCKTYPE type, const void* detail) { m_open.push_back({type, OpenBlock(type, detail)}); }
    void LeaveBlock(MD_BLOCKTYPE type) { CloseDownTo(type); }

    void EnterSpan(MD_SPANTYPE type, const void* detail) { m_open.push_back({type, OpenSpan(type, detail)}); }
    void LeaveSpan(MD_SPANTYPE type) { CloseDownTo(type); }

    // Entities are decoded before the escape, so an encoded angle bracket shows as one and cannot
    // open a tag. Text that ends in a newline, such as the last line of a code block, has closed
    // its line, and StartLine then adds no second break.
    void Write(MD_TEXTTYPE type, std::string_view text) {
        if (type == MD_TEXT_ENTITY) text = DecodeEntity(text);
        if (type == MD_TEXT_SOFTBR) text = " ";
        m_text += EscapeRichText(text);
        m_isLineOpen = !text.ends_with('\n');
        m_needsGap = true;
    }

private:
    using Kind = std::variant<MD_BLOCKTYPE, MD_SPANTYPE>;
    struct Open {
        // The variant keeps a block apart from a span whose enum value is the same number.
        Kind kind;
        // Views a string literal, so nothing has to own it.
        std::string_view closer;
    };

    static std::string Indent(std::size_t depth) {
        return fmt::format("<indent={}%>", std::min<int>(static_cast<int>(depth), kDeepestIndent) * kIndentPercent);
    }

    /// Returns the closer.
    std::string_view OpenBlock(MD_BLOCKTYPE type, const void* detail) {
        switch (type) {
            case MD_BLOCK_H: return OpenHeading(static_cast<const MD_BLOCK_H_DETAIL*>(detail)->level);
            case MD_BLOCK_UL: return OpenList(std::nullopt);
            case MD_BLOCK_OL: return OpenList(static_cast<const MD_BLOCK_OL_DETAIL*>(detail)->start);
            case MD_BLOCK_LI: return OpenItem();
            case MD_BLOCK_QUOTE:
            case MD_BLOCK_CODE:
                StartParagraph();
                // One step deeper than the lists around it. Only lists count as depth, so a quote
                // inside a quote keeps the same indent.
                return WriteOpener(Indent(m_lists.size() + 1) + std::string(kAsideColor), "</color></indent>");
            case MD_BLOCK_P:
            case MD_BLOCK_HR:
            case MD_BLOCK_TABLE: StartParagraph(); return "";
            case MD_BLOCK_TR: StartLine(); return "";
            case MD_BLOCK_TH: return WriteOpener("<b>", "</b>    ");
            // Nothing opens a plain cell; its closer is the space before the next one.
            case MD_BLOCK_TD: return "    ";
            default: return "";
        }
    }

    std::string_view OpenSpan(MD_SPANTYPE type, const void* detail) {
        switch (type) {
            case MD_SPAN_STRONG: return WriteOpener("<b>", "</b>");
            case MD_SPAN_EM: return WriteOpener("<i>", "</i>");
            case MD_SPAN_CODE: return WriteOpener(kAsideColor, "</color>");
            case MD_SPAN_A: {
                const std::string address = AddressOf(static_cast<const MD_SPAN_A_DETAIL*>(detail)->href);
                return WriteOpener(fmt::format("<link=\"{}\">{}<u>", address, kLinkColor), "</u></color></link>");
            }
            default: return "";
        }
    }

    std::string_view WriteOpener(std::string_view opener, std::string_view closer) {
        m_text += opener;
        return closer;
    }

    std::string_view OpenHeading(unsigned level) {
        StartParagraph();
        return WriteOpener(fmt::format("<size={}%>{}<b>", kHeadingPercent[level - 1], kHeadingColor),
                           "</b></color></size>");
    }

    std::string_view OpenList(std::optional<unsigned> firstNumber) {
        // A nested list follows its item without a gap.
        if (m_lists.empty()) StartParagraph();
        m_lists.push_back(firstNumber);
        return "";
    }

    std::string_view OpenItem() {
        StartLine();
        // A list that starts at 3 writes "3. " and leaves 4 for the next item. The marker comes
        // before the indent tag, so it stands at the outer indent while the text and its wrapped
        // lines begin at the inner one. Clearing m_needsGap lets a paragraph inside the item start
        // on the marker's line.
        std::optional<unsigned>* number = m_lists.empty() ? nullptr : &m_lists.back();
        m_text += number && *number ? fmt::format("{}. ", (**number)++) : " • ";
        m_needsGap = false;
        return WriteOpener(Indent(m_lists.size()), "</indent>");
    }

    void CloseDownTo(Kind kind) {
        const auto open = std::ranges::find(m_open | std::views::reverse, kind, &Open::kind);
        if (open == m_open.rend()) return;
        // Leaving STRONG with P, STRONG and EM open closes two entries, EM first. The count is
        // taken beforehand, because closing shrinks the vector under the iterator.
        for (auto count = open - m_open.rbegin() + 1; count > 0; --count) Close();
    }

    void Close() {
        const Kind kind = m_open.back().kind;
        // Keeps m_lists as deep as the lists that are open.
        if (kind == Kind(MD_BLOCK_UL) || kind == Kind(MD_BLOCK_OL)) m_lists.pop_back();
        m_text += m_open.back().closer;
        m_open.pop_back();
    }

    void StartLine() {
        if (std::exchange(m_isLineOpen, false)) m_text += '\n';
    }

    void StartParagraph() {
        // Must come first, or the newline of the gap would merely end the current line.
        StartLine();
        if (std::exchange(m_needsGap, false)) m_text += kParagraphGap;
    }

    std::string m_text;
    std::vector<Open> m_open;
    /// For each open list, its next number if it counts.
    std::vector<std::optional<unsigned>> m_lists;
    bool m_isLineOpen = false;
    bool m_needsGap = false;
};

RichTextWriter& Writer(void* userData) {
    return *static_cast<RichTextWriter*>(userData);
}

}  // namespace

std::string MarkdownToRichText(std::string_view markdown) {
    // The callbacks return 0, as any other value would stop the parse.
    const MD_PARSER parser{
        .flags = MD_FLAG_NOHTML | MD_FLAG_PERMISSIVEAUTOLINKS | MD_FLAG_TABLES,
        .enter_block = [](MD_BLOCKTYPE type, void* detail, void* to) { return Writer(to).EnterBlock(type, detail), 0; },
        .leave_block = [](MD_BLOCKTYPE type, void*, void* to) { return Writer(to).LeaveBlock(type), 0; },
        .enter_span = [](MD_SPANTYPE type, void* detail, void* to) { return Writer(to).EnterSpan(type, detail), 0; },
        .leave_span = [](MD_SPANTYPE type, void*, void* to) { return Writer(to).LeaveSpan(type), 0; },
        .text =
            [](MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* to) {
                return Writer(to).Write(type, {text, size}), 0;
            },
    };
    RichTextWriter writer;
    // After a failed parse the whole source shows as plain text, instead of half a document.
    if (md_parse(markdown.data(), static_cast<MD_SIZE>(markdown.size()), &parser, &writer) != 0)
        return EscapeRichText(markdown);
    return writer.Take();
}

}  // namespace engine
