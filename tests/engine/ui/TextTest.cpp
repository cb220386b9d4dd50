/*
 * Checks text from markup to glyphs: which tags are taken out, how lines wrap and shrink, how
 * Markdown becomes rich text, and which link lies under a point. Parsing and wrapping are tested
 * on a bare TextLayout with its room given in units, while links and pages need a canvas, as they
 * are found by screen position. The last test covers the lookup of strings by language.
 */
#include "engine/ui/localization/Locale.h"
#include "engine/ui/localization/StringTable.h"
#include "engine/ui/text/Markdown.h"
#include "engine/ui/text/TextLayout.h"
#include "tests/engine/ui/UiTest.h"

namespace tests {
namespace {

using namespace engine;

class TextTest : public UiTest {
protected:
    /// The screen point of the first glyph of a link.
    Vec2 PointOnLink(std::string_view name, const std::string& id) const {
        // Glyph boxes are in canvas units from the lower left corner of the element, hence the
        // half for pixels. An unknown link gives the screen's corner.
        const auto glyphs = Get<Text>(name).Layout().Glyphs();
        const auto first = std::ranges::find_if(glyphs, [&](const auto& placed) { return placed.span->link == id; });
        return first == glyphs.end() ? Vec2(0) : OnScreen(name).Min() + first->box.Center() * 0.5f;
    }
};

TEST_F(TextTest, OnlyWellFormedPairedTagsVanish) {
    // A tag that lacks its partner, is unknown or has a bad value stays visible as text, together
    // with its closing tag. Pairs may overlap without nesting, as b and i do in the second case.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<link="a"><color=#00C000><b>Terms</b></color></link>!)", "Terms!"},
        {"<b>a<i>b</b>c</i>", "abc"},
        {"a<br>b", "a\nb"},
        {"<b>open", "<b>open"},
        {"shut</b>", "shut</b>"},
        {"1 < 2 <b>></b> <", "1 < 2 > <"},
        {"<blink>x</blink><>", "<blink>x</blink><>"},
        {"<color=soup>x</color><size=nan>y</size>", "<color=soup>x</color><size=nan>y</size>"},
        {"<noparse><b>x</b></noparse><noparse>", "<b>x</b><noparse>"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(TextLayout(text, {}, {900, 900}).PlainText(), plain);
}

TEST_F(TextTest, MarkdownPairsItsTagsWhereverTheParserEntersAndLeaves) {
    // The parser leaves an emphasis here that it never entered.
    const std::pair<std::string, std::string> cases[] = {
        {"<\nr:*>*", " r:*"},
    };
    // An unpaired tag in the converted text would be drawn as text, as the test above shows, so a
    // stray closing tag would turn up in this comparison.
    for (const auto& [markdown, plain] : cases)
        EXPECT_EQ(TextLayout(MarkdownToRichText(markdown), {}, {900, 900}).PlainText(), plain) << markdown;
}

// The 50 units of height in the fourth case cannot take two lines, so the text shrinks to stay on
// one. A long word shrinks before it is split, even with height to spare, and when it has to be
// split the layout reports that it does not fit. A line takes at least one glyph, so "ab" in no
// room makes two lines, and an empty line counts too.
TEST_F(TextTest, WrapsAtBlanksAndShrinksBeforeItBreaksAWord) {
    const struct {
        std::string text;
        Vec2 room;
        int lines;
        bool shrinks;
        bool fits;
    } cases[] = {
        {"", {0, 0}, 0, false, true},
        {"Out of rockets", {600, 48}, 1, false, true},
        {"Out of rockets", {200, 200}, 2, false, true},
        {"Out of rockets", {240, 50}, 1, true, true},
        {"Congratulations", {260, 400}, 1, true, true},
        {"Congratulations", {140, 400}, 2, true, false},
        {"a\n\nb", {600, 400}, 3, false, true},
        {"ab", {0, 0}, 2, true, false},
    };
    for (const auto& [text, room, lines, shrinks, fits] : cases) {
        SCOPED_TRACE(text + " in " + std::to_string(room.x));
        const TextLayout layout(text, {}, room);
        EXPECT_EQ(layout.LineCount(), lines);
        EXPECT_EQ(layout.FontSize() < TextStyle().size, shrinks);
        EXPECT_GE(layout.FontSize(), TextStyle().minSize);
        EXPECT_EQ(layout.Fits(), fits);
    }
}

TEST_F(TextTest, InvalidUtf8Draws) {
    Show(R"({"template": "Templates/UI/Label"})");
    Get<Text>("Label").SetText("a\xFF\xC3 b\xE2\x82");
    // The letters a and b and the three broken runs, FF, C3 and E2 82, make five. Whether the
    // blank has a glyph is left open.
    EXPECT_GE(Get<Text>("Label").Layout().Glyphs().size(), 5u);
    EXPECT_GT(DrawnBounds().width, 0);
}

TEST_F(TextTest, FindsTheLinkUnderAPointAcrossWrappedLines) {
    Show(R"({"name": "Text", "components": {"Rect": {"at": [100, 200], "size": [300, 400]}, "Text": {}}})");
    Text& text = Get<Text>("Text");
    text.SetText(R"(Read the <link="privacy">Privacy Policy</link> and the <link="terms">Terms</link>)");
    EXPECT_EQ(text.LinkAt(PointOnLink("Text", "privacy")), "privacy");
    EXPECT_EQ(text.LinkAt(PointOnLink("Text", "terms")), "terms");
    EXPECT_EQ(text.LinkAt(OnScreen("Text").Min()), std::nullopt);
}

TEST_F(TextTest, MarkdownIsRenderedGrowsItsPageAndCannotInjectTags) {
    Show(R"({"template": "Templates/UI/Document"})");
    MarkdownView& view = Get<MarkdownView>("Content");
    // The source holds a closing noparse tag of its own, which must come out as text and not end
    // the escaping. The entity becomes a plain ampersand, in the text and in the link's address
    // alike, and the numbered list keeps its start at 3.
    view.SetSource(
        "# Terms\nBe **nice**\n&amp; <b>fair</b></noparse>.\n\n- [one](https://a.test/?x=1&amp;y)\n\n3. two\n4. three");
    EXPECT_EQ(Get<Text>("Content").PlainText(),
              "Terms\n\nBe nice & <b>fair</b></noparse>.\n\n • one\n\n3. two\n4. three");

    // The page must have its new height before a point on a link is worked out, since growing
    // moves the glyphs.
    RunFrames(2);
    EXPECT_FLOAT_EQ(Get<RectTransform>("Content").Size().y, Get<Text>("Content").RenderedSize().y);
    std::string clicked;
    view.LinkClicked().Add([&](const std::string& address) { clicked = address; });
    Tap(PointOnLink("Content", "https://a.test/?x=1&y"));
    EXPECT_EQ(clicked, "https://a.test/?x=1&y");
}

TEST_F(TextTest, AStringTableAnswersInTheSelectedLanguage) {
    WriteAsset("Strings.json", R"({"entries": {"No": {"en": "No", "de": "Nein"}, "Level": "Level"}})");
    const auto table = Assets::Load<StringTable>("Strings");
    // Entries keep the order of the file; sorted by key, Level would come first.
    EXPECT_EQ(table->Entries()[1].key, "Level");
    EXPECT_EQ(table->Find("Yes"), std::nullopt);
    std::vector<std::optional<std::string>> heard;
    const auto listening = Locale::Changed().Add([&] { heard.push_back(table->Find("No")); });
    Locale::Select("de");
    EXPECT_EQ(table->Find("No"), "Nein");
    // A bare string is not an answer in German, and there is no falling back for a single key. An
    // unknown language such as "xx" is answered in English.
    EXPECT_EQ(table->Find("Level"), std::nullopt);
    Locale::Select("de");
    Locale::Select("xx");
    EXPECT_EQ(table->Find("Level"), "Level");
    EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{"Nein", "No"})) << "once for each other language";
}

}  // namespace
}  // namespace tests
