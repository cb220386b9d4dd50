/*
 * Launches the game on one scene with a virtual clock and a temporary data folder, then steps it
 * frame by frame to each wanted moment and pastes the captured display into a grid. A drawing
 * handler writes the caption into each frame, so the text has to be set before the frame that
 * shows it runs.
 */
#include "tools/sheet/Film.h"

#include "app/GameRun.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Gui.h"
#include "engine/window/Display.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

namespace sheet {
namespace {

constexpr float kCaptionSize = 15;

/// A data folder of its own, so that a film can run beside the game; removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() : m_path(std::filesystem::temp_directory_path() / fmt::format("backblast-film-{}", getpid())) {
        std::filesystem::create_directories(m_path);
    }
    // The destructor deletes the folder, so a copy would remove it while the other still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The small margin keeps float rounding from costing an extra frame. A moment already passed runs
// none.
void RunUntil(float realSeconds) {
    while (engine::Time::Real() < realSeconds - 1e-4f) engine::FrameLoop::RunFrame();
}

}  // namespace

engine::Bitmap FilmScene(const FilmOptions& options) {
    // Declared before the run, so the folder is removed only after the game has ended.
    const ScratchFolder saves;
    app::LaunchOptions launch;
    launch.settings.virtualClockStart = engine::DateTime(2026, 1, 15, 12);
    launch.settings.screenWidth = options.width;
    launch.settings.screenHeight = options.height;
    launch.dataFolder = saves.Path();
    launch.scene = options.scene;
    const app::GameRun run(launch);

    std::string caption;
    engine::Subscriptions subscriptions;
    subscriptions += engine::Gui::Drawing().Add([&caption] {
        const engine::Vec2 size = engine::Screen::Size();
        engine::Gui::Label({kCaptionSize / 2, kCaptionSize / 4, size.x, size.y}, caption, kCaptionSize);
    });

    const int columns = std::min(options.frames, options.columns);
    // Rounds up: 12 frames in 5 columns give (12 + 4) / 5 = 3 rows.
    const int rows = (options.frames + columns - 1) / columns;
    engine::Bitmap film = engine::Bitmap::Blank(columns * options.width, rows * options.height);
    engine::Display display;
    for (int frame = 0; frame < options.frames; ++frame) {
        RunUntil(options.from + options.every * static_cast<float>(frame));
        caption = fmt::format("{:.2f} s, x{:.2f}", engine::Time::Real(), engine::Time::Scale());
        engine::FrameLoop::RunFrame();
        film.Paste(display.Capture(), frame % columns * options.width, frame / columns * options.height);
    }
    return film;
}

}  // namespace sheet
