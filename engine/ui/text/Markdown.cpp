#include "engine/ui/text/Markdown.h"

#include "engine/core/Strings.h"
#include "engine/ui/text/RichText.h"

#include <fmt/format.h>
#include <md4c.h>

namespace engine {

namespace {

constexpr int kHeadingPercent[] = {145, 125, 110, 100, 100, 100};
constexpr int kIndentPercent = 130;
constexpr int kDeepestIndent = 5;
constexpr std::string_view kParagraphGap = "<size=45%>\n</size>";
constexpr std::string_view kHeadingColor = "<color=#FFC233>";
constexpr std::string_view kLinkColor = "<color=#6CC4FF>";
constexpr std::string_view kAsideColor = "<color=#B4C4E4>";

constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&amp;", "&"},  {"&lt;", "<"},   {"&gt;", ">"},  {"&quot;", "\""}, {"&apos;", "'"},  {"&#39;", "'"},
    {"&nbsp;", " "}, {"&copy;", "©"}, {"&reg;", "®"}, {"&trade;", "™"}, {"&ndash;", "–"}, {"&mdash;", "—"},
};

std::string_view DecodeEntity(std::string_view entity) {
    const auto* known = std::ranges::find(kEntities, entity, &std::pair<std::string_view, std::string_view>::first);
    return known == std::end(kEntities) ? entity : known->second;
}

std::string AddressOf(const MD_ATTRIBUTE& href) {
    return ReplaceAll(ReplaceAll(ReplaceAll({href.text, href.size}, "<", "%3C"), ">", "%3E"), "&amp;", "&");
}

/// Follows the parser's walk of the document. Whatever is entered names what is to be written on leaving it.
class RichTextWriter {
public:
    std::string Take() { return std::move(m_text); }

    void EnterBlock(MD_BLOCKTYPE type, const void* detail) {
        switch (type) {
            case MD_BLOCK_H: EnterHeading(static_cast<const MD_BLOCK_H_DETAIL*>(detail)->level); break;
            case MD_BLOCK_UL: EnterList(std::nullopt); break;
            case MD_BLOCK_OL: EnterList(static_cast<const MD_BLOCK_OL_DETAIL*>(detail)->start); break;
            case MD_BLOCK_LI: EnterItem(); break;
            case MD_BLOCK_QUOTE:
            case MD_BLOCK_CODE:
                StartParagraph();
                Enter(Indent(m_lists.size() + 1) + std::string(kAsideColor), "</color></indent>");
                break;
            case MD_BLOCK_P:
            case MD_BLOCK_HR:
            case MD_BLOCK_TABLE:
                StartParagraph();
                Enter("", "");
                break;
            case MD_BLOCK_TR:
                StartLine();
                Enter("", "");
                break;
            case MD_BLOCK_TH: Enter("<b>", "</b>    "); break;
            case MD_BLOCK_TD: Enter("", "    "); break;
            default: Enter("", "");
        }
    }

    void LeaveBlock(MD_BLOCKTYPE type) {
        if (type == MD_BLOCK_UL || type == MD_BLOCK_OL) m_lists.pop_back();
        Leave();
    }

    void EnterSpan(MD_SPANTYPE type, const void* detail) {
        switch (type) {
            case MD_SPAN_STRONG: Enter("<b>", "</b>"); break;
            case MD_SPAN_EM: Enter("<i>", "</i>"); break;
            case MD_SPAN_CODE: Enter(kAsideColor, "</color>"); break;
            case MD_SPAN_A: {
                const std::string address = AddressOf(static_cast<const MD_SPAN_A_DETAIL*>(detail)->href);
                Enter(fmt::format("<link=\"{}\">{}<u>", address, kLinkColor), "</u></color></link>");
                break;
            }
            default: Enter("", "");
        }
    }

    void Leave() {
        m_text += m_closers.back();
        m_closers.pop_back();
    }

    void Write(MD_TEXTTYPE type, std::string_view text) {
        if (type == MD_TEXT_ENTITY) text = DecodeEntity(text);
        if (type == MD_TEXT_SOFTBR) text = " ";
        m_text += EscapeRichText(text);
        m_isLineOpen = !text.ends_with('\n');
        m_needsGap = true;
    }

private:
    static std::string Indent(std::size_t depth) {
        return fmt::format("<indent={}%>", std::min<int>(static_cast<int>(depth), kDeepestIndent) * kIndentPercent);
    }

    void Enter(std::string_view opener, std::string_view closer) {
        m_text += opener;
        m_closers.push_back(closer);
    }

    void EnterHeading(unsigned level) {
        StartParagraph();
        Enter(fmt::format("<size={}%>{}<b>", kHeadingPercent[level - 1], kHeadingColor), "</b></color></size>");
    }

    void EnterList(std::optional<unsigned> firstNumber) {
        if (m_lists.empty()) StartParagraph();
        m_lists.push_back(firstNumber);
        Enter("", "");
    }

    void EnterItem() {
        StartLine();
        std::optional<unsigned>& number = m_lists.back();
        m_text += number ? fmt::format("{}. ", (*number)++) : " • ";
        m_needsGap = false;
        Enter(Indent(m_lists.size()), "</indent>");
    }

    void StartLine() {
        if (std::exchange(m_isLineOpen, false)) m_text += '\n';
    }

    void StartParagraph() {
        StartLine();
        if (std::exchange(m_needsGap, false)) m_text += kParagraphGap;
    }

    std::string m_text;
    std::vector<std::string_view> m_closers;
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
    const MD_PARSER parser{
        .flags = MD_FLAG_NOHTML | MD_FLAG_PERMISSIVEAUTOLINKS | MD_FLAG_TABLES,
        .enter_block = [](MD_BLOCKTYPE type, void* detail, void* to) { return Writer(to).EnterBlock(type, detail), 0; },
        .leave_block = [](MD_BLOCKTYPE type, void*, void* to) { return Writer(to).LeaveBlock(type), 0; },
        .enter_span = [](MD_SPANTYPE type, void* detail, void* to) { return Writer(to).EnterSpan(type, detail), 0; },
        .leave_span = [](MD_SPANTYPE, void*, void* to) { return Writer(to).Leave(), 0; },
        .text =
            [](MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* to) {
                return Writer(to).Write(type, {text, size}), 0;
            },
    };
    RichTextWriter writer;
    if (md_parse(markdown.data(), static_cast<MD_SIZE>(markdown.size()), &parser, &writer) != 0)
        return EscapeRichText(markdown);
    return writer.Take();
}

}  // namespace engine
