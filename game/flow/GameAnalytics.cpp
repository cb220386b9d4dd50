/*
 * Turns level states and a few other moments into analytics events. Send picks the event for a
 * state, adds the level time where it is wanted, and may follow with a milestone event. Every
 * event goes through SendTo, which finds the service and keeps its errors from the game.
 */
#include "game/flow/GameAnalytics.h"

#include "game/flow/GameManager.h"
#include "sdk/analytics/Mirabo.h"
#include "sdk/analytics/MiraboUtility.h"

namespace Managers {
namespace {

using ZandrelGames::MiraboModule::IAdjustAnalyticsService;
using ZandrelGames::MiraboModule::IFirebaseAnalyticsService;
using ZandrelGames::MiraboModule::Mirabo;
using ZandrelGames::MiraboModule::MiraboUtility;
using ZandrelGames::MiraboModule::Parameters;

constexpr std::array kMilestoneLevels{20, 30, 40, 60, 80, 100};
constexpr const char* kLevelName = "Level_Name";
constexpr const char* kLevelTime = "Level_Completed_Time";

template <class TService, class Send>
void SendTo(const Send& send) {
    // The lookup is inside the guard too, so a service that cannot be fetched is logged like one
    // that fails to send.
    try {
        if (TService* service = Mirabo::Service<TService>()) send(*service);
    } catch (const std::exception& error) {
        engine::Log::Error(Format("An analytics event was not sent: {0}", error));
    }
}

void SendToFirebase(const std::string& name, const Parameters& parameters = std::nullopt) {
    SendTo<IFirebaseAnalyticsService>([&](auto& service) { service.SendCustom(name, parameters); });
}

}  // namespace

void GameAnalytics::Send(LevelState state, ValueMap parameters) {
    const int level = GameManager::LevelNumber();
    const std::string levelText = std::to_string(level);
    switch (state) {
        case LevelState::START:
            // LevelTime counts from here, so START has to come before the states that report a
            // time. Being real time, it runs on while the game is paused.
            m_levelStartTime = Time::Real();
            SendTo<IFirebaseAnalyticsService>([&](auto& service) { service.SendLevelStart("level_" + levelText); });
            break;
        case LevelState::RESTART:
            // The parameters passed in are not used for a restart.
            SendToFirebase("Level_Restart", {{kLevelName, levelText}, {kLevelTime, LevelTime()}});
            break;
        case LevelState::FAIL:
            parameters.Set(kLevelTime, LevelTime());
            SendToFirebase("Level_Fail", parameters);
            break;
        case LevelState::COMPLETE:
            parameters.Set(kLevelTime, LevelTime());
            SendTo<IFirebaseAnalyticsService>(
                [&](auto& service) { service.SendLevelEnd(levelText, true, parameters); });
            break;
        // Returning here skips the milestone below, which only the four level states can send.
        case LevelState::BROWSE_SHOP: return SendToFirebase("Browse_Shop", parameters);
    }
    // Level 20 adds a milestone event to each of its states; level 21 adds none.
    if (std::ranges::count(kMilestoneLevels, level) > 0) SendToFirebase(Format("KVR_Level_{0}_{1}", state, level));
}

void GameAnalytics::SendAttribution(int levelNumber, const std::string& type) {
    SendTo<IAdjustAnalyticsService>(
        [&](auto& service) { service.SendCustom(MiraboUtility::GetLevelEventName(levelNumber, type)); });
}

void GameAnalytics::SendAdRevenue(double revenue) {
    SendToFirebase("AdRevenue_Total", {{"currency", "USD"}, {"value", revenue}});
}

void GameAnalytics::SendLeagueVisit(const std::string& action) {
    SendToFirebase("RankUp_Visit", {{"RankUp_Action", action}, {"Level", std::to_string(GameManager::LevelNumber())}});
}

}  // namespace Managers
