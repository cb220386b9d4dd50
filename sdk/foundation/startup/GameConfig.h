#pragma once

#include "engine/assets/Assets.h"

#include <string>
#include <vector>

namespace ZandrelGames::GameUtilities {

/// Where the SDK's player data is kept.
enum class DataType { Prefs, PersistentData };

/// The start-up settings: the asset "Config/GameConfig".
class GameConfig : public engine::DataAsset {
public:
    GameUtilities::DataType DataType = DataType::Prefs;
    /// The player data saves on every change, instead of on the global save event.
    bool AutoSave = false;
    /// The game scene's index in "Config/Scenes".
    int sceneId = 1;
    bool OpenDebugMenuOnTestDevices = false;
    /// Advertising ids.
    std::vector<std::string> TestDeviceIds;
    bool IsOrvexInitializationEssential = true;
    bool IsInternetRequiredForPendra = false;
    /// The share of installs that send start-up analytics.
    double GameInitializationAnalyticsSendRatio = 1;
    /// The names of the start-up steps that the game adds.
    std::vector<std::string> CustomProcesses;

    /// The preferences key of the install's draw.
    static constexpr std::string_view PrefGameInitializationAnalyticsSendRatioRandom =
        "GameInitializationAnalyticsSendRatioRandom";

    static void Describe(engine::Fields<GameConfig>& fields);

    /// Whether this install sends start-up analytics. Each install draws once and keeps its draw, so it sends all of
    /// them or none for as long as the share stays the same.
    bool SendGameInitializationAnalytics() const;

private:
    /// Negative until drawn.
    mutable float m_sendRatioDraw = -1;
};

}  // namespace ZandrelGames::GameUtilities
