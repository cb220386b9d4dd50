#include "sdk/foundation/startup/GameConfig.h"

namespace ZandrelGames::GameUtilities {

void GameConfig::Describe(engine::Fields<GameConfig>& fields) {
    fields.Add("DataType", &GameConfig::DataType);
    fields.Add("AutoSave", &GameConfig::AutoSave);
    fields.Add("sceneId", &GameConfig::sceneId).Remote("gameSceneId");
    fields.Add("OpenDebugMenuOnTestDevices", &GameConfig::OpenDebugMenuOnTestDevices)
        .Remote("openDebugMenuOnTestDevices");
    fields.Add("TestDeviceIds", &GameConfig::TestDeviceIds).Remote("gameTestDeviceIds");
    fields.Add("IsOrvexInitializationEssential", &GameConfig::IsOrvexInitializationEssential)
        .Remote("IsOrvexInitializationEssential");
    fields.Add("IsInternetRequiredForPendra", &GameConfig::IsInternetRequiredForPendra)
        .Remote("IsInternetRequiredForPendra");
    fields.Add("GameInitializationAnalyticsSendRatio", &GameConfig::GameInitializationAnalyticsSendRatio)
        .Remote("GameInitializationAnalyticsSendRatio");
    fields.Add("CustomProcesses", &GameConfig::CustomProcesses);
}

}  // namespace ZandrelGames::GameUtilities
