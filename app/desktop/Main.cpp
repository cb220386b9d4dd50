#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "engine/scene/FrameLoop.h"
#include "platform/device/UrlOpener.h"

#include <chrono>
#include <random>
#include <thread>

int main(int argc, char** argv) {
    return app::RunProgram("backblast", [&] {
        app::LaunchOptions options;
        options.settings.seed = std::random_device()();
        if (!app::ParseCommandLine(argc, argv, "Backblast: walk to cover, touch to aim, release to fire.", options))
            return;

        const app::GameRun run(options, [] { platform::UrlOpener::SetLauncher(platform::UrlOpener::LaunchOnDesktop); });
        while (!engine::Application::IsQuitRequested()) {
            engine::FrameLoop::RunFrame();
            std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / engine::Application::TargetFrameRate()));
        }
    });
}
