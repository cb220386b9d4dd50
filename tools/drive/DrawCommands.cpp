/*
 * Draws the game into an off-screen display, for a single `screenshot` or after each frame while
 * `render` is on. The time and figures of each rendered frame go to the listeners of FrameDrawn.
 */
#include "engine/core/Files.h"
#include "engine/window/Display.h"
#include "tools/drive/Commands.h"

#include <chrono>

namespace drive {
namespace {

engine::Display& OffscreenDisplay() {
    return engine::PerRun<engine::Display>::Get();
}

void DrawAndMeasure(Driver& driver) {
    // The display is fetched before the clock starts, so making it does not count as drawing time,
    // while Finish falls inside the measured span.
    engine::Graphics& graphics = OffscreenDisplay().GetGraphics();
    const auto start = std::chrono::steady_clock::now();
    const engine::DrawFigures figures = graphics.DrawFrame();
    graphics.Finish();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    driver.FrameDrawn().Raise(taken.count(), figures);
}

}  // namespace

void AddDrawCommands(Driver& driver) {
    driver.AddAction("screenshot", [](Arguments& arguments) {
        const std::string file = arguments.Rest("a file");
        if (!engine::ReplaceFile(file, OffscreenDisplay().Capture().EncodePng()))
            throw CommandError("cannot write " + file);
    });

    const auto isRendering = std::make_shared<bool>(false);
    driver.AddAction("render", [isRendering](Arguments& arguments) {
        const bool on = arguments.Switch();
        // Called for its effect alone. If it throws, the flag below keeps its old value.
        if (on) OffscreenDisplay();
        *isRendering = on;
    });
    // RunFrame takes its own time before it raises this event, so drawing here does not add to the
    // frame's simulation time.
    driver.FrameRan().Add([&driver, isRendering](double) {
        if (*isRendering) DrawAndMeasure(driver);
    });
}

}  // namespace drive
