/*
 * Runs the game on a desktop: reads the options, launches the game, then opens window and sound
 * and runs the frames, all inside RunProgram.
 */
#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "engine/audio/SoundDevice.h"
#include "engine/window/Window.h"
#include "platform/device/UrlOpener.h"

#include <random>

int main(int argc, char** argv) {
    return app::RunProgram("backblast", [&] {
        app::LaunchOptions options;
        options.settings.seed = std::random_device()();
        if (!app::ParseCommandLine(argc, argv, "Backblast: walk to cover, touch to aim, release to fire.", options))
            return;

        engine::Display::CheckDesktop();
        // Declared before the window, so the game is destroyed after it.
        const app::GameRun run(options, [] { platform::UrlOpener::SetLauncher(platform::UrlOpener::LaunchOnDesktop); });
        engine::Window window("Backblast");
        engine::SoundDevice::Open();
        window.Run();
    });
}
