/*
 * Brings the game up from LaunchOptions to a loaded first scene. The engine's Application is a
 * member, so it is built before the constructor's body, which reads assets and scene names from
 * it. The body then checks what the user asked for, registers the component classes, sets up the
 * device and loads the first scene between the two groups of hooks. SampleScenes also reads the
 * assets, so it too needs an Application alive.
 */
#include "app/GameRun.h"

#include "app/LoadTimeHooks.h"
#include "app/samples/RangeDirector.h"
#include "engine/EngineComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/console/DebugConsole.h"
#include "engine/scene/Scenes.h"
#include "game/Game.h"
#include "platform/Platform.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "platform/device/Reachability.h"
#include "sdk/Sdk.h"
#include "sdk/foundation/framework/ZGUtility.h"
#include "sdk/foundation/startup/GameConfig.h"

namespace app {
namespace {

// Finds a mistyped asset name before the launch goes on: the override path Config/Guns is looked
// up as Config/Guns.json.
void CheckOverrides(const engine::AssetSettings& assets) {
    for (const engine::AssetOverride& change : assets.overrides) {
        if (!engine::Assets::Locate(change.path + ".json"))
            engine::LoadContext(change.path).Fail("no such asset to set");
    }
}

// An empty name means scene 0. A scene that exists but is no sample throws here, while a name that
// no scene has is returned as it is and left to Scenes::LoadNow.
std::string FirstScene(const std::string& sample) {
    if (sample.empty()) return engine::Scenes::NameAt(0);
    if (std::ranges::count(SampleScenes(), sample) == 0 && std::ranges::count(engine::Scenes::AllNames(), sample) > 0) {
        throw std::invalid_argument(engine::Format("--scene takes a sample scene; {0} comes by itself", sample));
    }
    return sample;
}

// Runs ahead of the hooks and the first scene, so they already meet the chosen data folder,
// preferences and network state.
void SetUpDevice(const LaunchOptions& options) {
    // Read now, so that a fault in them stops the launch.
    platform::DeviceInfo::Current();
    platform::ApplicationInfo::Current();

    engine::PerRun<platform::DataFolder>::Emplace(options.dataFolder);
    for (const auto& [key, value] : options.preferences) platform::Preferences::Set(key, value);
    if (options.offline) platform::Reachability::Set(platform::NetworkReachability::NotReachable);
    platform::InstallStandIns();
}

}  // namespace

GameRun::GameRun(const LaunchOptions& options, const engine::Action& prepare) : m_application(options.settings) {
    CheckOverrides(options.settings.assets);
    const std::string firstScene = FirstScene(options.scene);
    // Must come before the scene is loaded, because templates can only use classes that the
    // registry knows.
    RegisterAllComponents();
    if (options.debugConsole) engine::DebugConsole::Start();
    if (prepare) prepare();
    SetUpDevice(options);

    RunHooksBeforeFirstScene();
    engine::Scenes::LoadNow(firstScene);
    RunHooksAfterFirstScene();
}

std::vector<std::string> SampleScenes() {
    using ZandrelGames::GameUtilities::GameConfig;
    // The game scene comes only after the splash has started the SDK, and the splash only at launch.
    const int game = ZandrelGames::Nubrel::ZGUtility::Config<GameConfig>().sceneId;
    std::vector<std::string> samples = engine::Scenes::AllNames();
    // Removes by name from a copy of the full list. Should both indices be the same scene, the
    // second erase finds nothing.
    for (const std::string& launched : {engine::Scenes::NameAt(0), engine::Scenes::NameAt(game)})
        std::erase(samples, launched);
    return samples;
}

void RegisterAllComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEngineComponents(registry);
    platform::RegisterPlatformComponents(registry);
    ZandrelGames::RegisterSdkComponents(registry);
    game::RegisterGameComponents(registry);
    registry.Add<RangeDirector>();
}

}  // namespace app
