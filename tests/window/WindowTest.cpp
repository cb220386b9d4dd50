/*
 * Runs the built game as a process of its own and checks it from outside, by its pixels, output
 * and exit status. For the click test, a launch under the driver first tells where the buttons
 * are, and the clicks then go to the real window. That window changes in its own time, so its
 * state is polled.
 */
#include "engine/core/Files.h"
#include "tests/support/ScenarioTest.h"
#include "tests/window/VirtualDisplay.h"

#include <chrono>
#include <thread>

namespace tests {
namespace {

using namespace std::chrono_literals;
using WindowTest = ScenarioTest;

// Asks every 50 milliseconds for up to about a minute. It uses real time, as the separate process
// does not follow the driver's virtual clock.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

TEST_F(WindowTest, ARealClickOnTheCloseButtonClosesTheDialog) {
    // The driver, at the same size, tells where things are.
    m_options.scene = "Gallery";
    Launch();
    std::map<std::string, engine::Value> buttons;
    const engine::Value listed = State("buttons");
    for (const engine::Value& button : listed.AsList()) buttons[button["name"].AsString()] = button;
    const engine::Value close = buttons.at("Widgets/CloseButton");
    const engine::Value play = buttons.at("Widgets/Play");

    // Declared before `game`, as is `saves`, so that both outlive it: the game is ended while its
    // display and its folder still exist.
    const VirtualDisplay display;
    const TemporaryFolder saves;
    // With no sound output at all, as on a machine without a sound card: the game must go on silently.
    const ChildProcess game({"env", "DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=none",
                             engine::ProgramFolder() / "backblast", "--scene", "Gallery", "--data-dir", saves.Path()});
    const auto showsGreenButton = [&] {
        // Left of the button's point by two fifths of its width: with x 500 and w 200 it reads at
        // 420.
        const int besideTheLabel = play["x"].AsInt() - play["w"].AsInt() * 2 / 5;
        const engine::Color color = display.ColorAt(besideTheLabel, play["y"].AsInt());
        // Black, which `ColorAt` returns while there is no window, is far from this green and so
        // counts as not shown.
        return glm::distance(color.Rgb(), engine::Color::Hex(0x4CC94C).Rgb()) < 0.15f;
    };
    ASSERT_TRUE(Eventually(showsGreenButton));

    display.Click(close["x"].AsInt(), close["y"].AsInt());
    // A window that is gone would pass this check too. Opening the dialog again below proves that
    // the game still runs and takes clicks.
    ASSERT_TRUE(Eventually(std::not_fn(showsGreenButton)));

    display.Click(buttons.at("Widgets/Open")["x"].AsInt(), buttons.at("Widgets/Open")["y"].AsInt());
    EXPECT_TRUE(Eventually(showsGreenButton));
}

TEST(NoDisplayTest, TheGameSaysSoInOneLine) {
    const TemporaryFolder saves;
    // `ChildProcess` captures standard output only, so the shell joins standard error to it.
    // `exec` puts the game in the shell's place, so the status that `Wait` returns is the game's
    // own.
    ChildProcess game({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "sh", "-c", R"(exec "$0" "$@" 2>&1)",
                       engine::ProgramFolder() / "backblast", "--scene", "Gallery", "--data-dir", saves.Path()});
    std::vector<std::string> lines;
    for (std::string line = game.ReadLine(); !line.empty(); line = game.ReadLine()) lines.push_back(line);
    EXPECT_THAT(lines, testing::ElementsAre("backblast: there is no display to open a window on"));
    EXPECT_EQ(game.Wait(), 2);
}

}  // namespace
}  // namespace tests
