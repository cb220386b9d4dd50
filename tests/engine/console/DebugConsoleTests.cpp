/*
 * Drives the debug console through fed input and checks its row list, the kinds its values take,
 * when it opens and how its rows answer. Fed keys and pointer moves are followed by frames before
 * anything is checked, which is why the helpers pair each change with RunFrames. The tests that
 * use the window must call Start first and then press F1, which toggles it.
 */
#include "engine/console/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "engine/ui/pointer/Pointer.h"
#include "tests/support/EngineTest.h"

#include <limits>

namespace engine {
namespace {

using testing::ElementsAre;

class DebugConsoleTest : public tests::EngineTest {
protected:
    static std::vector<std::string> Shown() {
        std::vector<std::string> paths;
        for (const DebugRow& row : DebugConsole::Rows()) paths.push_back(row.category + "/" + row.name);
        return paths;
    }

    void Press(Key key) {
        for (const bool down : {true, false}) {
            InputFeed::SetKey(key, down);
            RunFrames(2);
        }
    }

    /// The window's lines count from the first under its title.
    void ClickLine(int line, float x = 100) {
        constexpr float kFirstLine = 45;
        constexpr float kLineHeight = 29;
        InputFeed::MovePointer({x, 960 - kFirstLine - kLineHeight * static_cast<float>(line)});
        Press(Key::Pointer);
    }

    static bool DrawsSomething() {
        Batch2D batch;
        Overlay::Collect(batch);
        return !batch.Vertices().empty();
    }
};

TEST_F(DebugConsoleTest, RowsAreGroupedAndOrderedAndContainersComeAndGo) {
    DebugConsole::Add(DebugRow::Button("B", "late", {}, 5));
    // The smallest int catches an ordering done by subtraction, since 5 minus it overflows.
    DebugConsole::Add(DebugRow::Button("B", "first", {}, std::numeric_limits<int>::min()));
    DebugConsole::Add(DebugRow::Button("A", "only", {}, 9));
    {
        OptionContainer container;
        container.Add(DebugRow::Button("B", "kept", {}));
        DebugConsole::AddContainer(container);
        // Adding the same container twice must not list its rows twice.
        DebugConsole::AddContainer(container);
        // A row added after registration still shows, so the console has to read the container
        // live.
        container.Add(DebugRow::Button("B", "added", {}));
        EXPECT_THAT(Shown(), ElementsAre("A/only", "B/first", "B/kept", "B/added", "B/late"));
        container.KeepFirst(1);
        EXPECT_THAT(Shown(), ElementsAre("A/only", "B/first", "B/kept", "B/late"));
    }
    EXPECT_THAT(Shown(), ElementsAre("A/only", "B/first", "B/late"));
}

TEST_F(DebugConsoleTest, ValuesKeepTheirKind) {
    EXPECT_EQ(DebugRow::View<int>("", "", [] { return 3; }).read(), Value(3));
    EXPECT_EQ(DebugRow::View<LogSeverity>("", "", [] { return LogSeverity::Warning; }).read(), Value("Warning"));

    std::optional<std::string> tag;
    const DebugRow row = DebugRow::View<decltype(tag)>(
        "", "", [&] { return tag; }, [&](auto text) { tag = text; });
    EXPECT_TRUE(row.read().IsNone());
    row.write("test");
    EXPECT_EQ(tag, "test");
}

TEST_F(DebugConsoleTest, OpensOnlyOnceStartedAndThenKeepsThePointerFromTheGame) {
    Press(Key::F1);
    EXPECT_FALSE(DrawsSomething());
    DebugConsole::Start();
    Press(Key::F1);
    EXPECT_TRUE(DrawsSomething());
    EXPECT_TRUE(Pointer::ObjectAt({270, 480}));
    Press(Key::F1);
    EXPECT_FALSE(DrawsSomething());
    EXPECT_FALSE(Pointer::ObjectAt({270, 480}));
}

TEST_F(DebugConsoleTest, ThePointerAndKeysWorkItsRowsAndAButtonMayRemoveItself) {
    std::string text;
    auto container = std::make_unique<OptionContainer>();
    // The action destroys the container that holds it, so the click must survive its own row going
    // away while it runs.
    container->Add(DebugRow::Button(
        "Ads", "Vanish", [&] { container.reset(); }, 1));
    DebugConsole::AddContainer(*container);
    DebugConsole::Add(DebugRow::View<std::string>(
        "Ads", "Tag", [&] { return text; }, [&](auto to) { text = to; }));
    DebugConsole::Add(DebugRow::Button(
        "Ads", "Fail", [] { throw std::runtime_error("no"); }, 2));
    DebugConsole::Start();
    Press(Key::F1);

    ClickLine(0);
    ClickLine(1, 400);
    InputFeed::Type("abc");
    RunFrames(1);
    Press(Key::Backspace);
    EXPECT_EQ(text, "ab");
    ClickLine(2);
    EXPECT_EQ(container, nullptr);
    ClickLine(2);
    EXPECT_EQ(TakeErrors(), 1);
}

}  // namespace
}  // namespace engine
