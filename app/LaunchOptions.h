#pragma once

#include "engine/scene/Application.h"
#include "platform/device/DataFolder.h"

#include <filesystem>
#include <string>

namespace app {

struct LaunchOptions {
    engine::LaunchSettings settings{.assets = engine::AssetSettings::Packaged()};
    std::filesystem::path dataFolder = platform::DataFolder::DefaultPath();
    /// Empty for the first scene of "Config/Scenes".
    std::string scene;
    bool offline = false;
    bool debugConsole = false;
    /// Written before anything reads them.
    engine::ValueMap preferences;
};

}  // namespace app
