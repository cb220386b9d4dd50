#pragma once

#include "app/LaunchOptions.h"
#include "engine/scene/Application.h"

#include <string>
#include <vector>

namespace app {

/// The whole game from launch to quit. Whoever holds it runs its frames.
class GameRun {
public:
    /// Launches into the first scene; throws when an asset is missing or invalid, or the data folder is in use.
    /// `prepare` runs once the engine is up and before any of the game does.
    explicit GameRun(const LaunchOptions& options, const engine::Action& prepare = {});

private:
    engine::Application m_application;
};

/// The scenes that --scene may name: all but the splash and the game scene, which come only by launching.
std::vector<std::string> SampleScenes();

/// Makes every component class of every layer known to templates.
void RegisterAllComponents();

}  // namespace app
