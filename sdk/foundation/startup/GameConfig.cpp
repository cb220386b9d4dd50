/*
 * Ties the start-up settings to their asset fields and remote keys, and decides whether this
 * install sends start-up analytics. Fields added without a remote key have only their asset name
 * here.
 */
#include "sdk/foundation/startup/GameConfig.h"

#include "engine/core/Random.h"
#include "platform/device/Preferences.h"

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

bool GameConfig::SendGameInitializationAnalytics() const {
    using platform::Preferences;
    // The draw is made on first use and written to the preferences, so later runs read the same
    // number instead of drawing again.
    if (m_sendRatioDraw < 0) {
        const std::string_view key = PrefGameInitializationAnalyticsSendRatioRandom;
        m_sendRatioDraw = Preferences::HasKey(key) ? Preferences::GetFloat(key) : engine::Random::Value();
        Preferences::SetFloat(key, m_sendRatioDraw);
    }
    // With a share of 0.25, a draw of 0.1 sends and one of 0.4 does not. A changed share is
    // compared with the same old draw.
    return GameInitializationAnalyticsSendRatio >= m_sendRatioDraw;
}

}  // namespace ZandrelGames::GameUtilities
