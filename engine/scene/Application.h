#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <optional>

namespace engine {

struct LaunchSettings {
    AssetSettings assets;
    /// Set for a virtual clock: the wall time at launch.
    std::optional<DateTime> virtualClockStart;
    std::uint64_t seed = 1;
    int screenWidth = 540;
    int screenHeight = 960;
};

/// One run of the engine, from launch to quit. One exists at a time; a process may make several in turn.
class Application {
public:
    explicit Application(LaunchSettings settings);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Quits: the quit handlers run, then the scene is destroyed, then every `PerRun` object.
    ~Application();

    /// Losing the focus is the application's pause. Components hear of it first, then the event's handlers.
    static void SetFocused(bool focused);
    static bool IsFocused();
    static Event<bool>& FocusChanged();

    /// Asks whoever runs the frames to stop.
    static void Quit();
    static bool IsQuitRequested();
    /// True from the first quit handler on.
    static bool IsQuitting();
    /// Raised after the components' `OnApplicationQuit`, while the scene still stands.
    static Event<>& Quitting();
    /// Raised after the scene is gone: the last chance to write what its destruction changed.
    static Event<>& Stopped();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
