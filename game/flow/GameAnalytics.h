#pragma once

#include "engine/Engine.h"

namespace Managers {

/// What the game reports. Each stands for one event.
enum class LevelState { START, RESTART, FAIL, COMPLETE, BROWSE_SHOP };

enum class FailReason { Hostage_Kill, Arrow_Clip_Empty, End_Of_Line };

/// The game's analytics events. A service that is absent is sent nothing, and one that fails is only logged.
class GameAnalytics {
public:
    /// Sends Firebase the state's event for the current level, and its milestone if the level has one.
    void Send(LevelState state, ValueMap parameters);
    /// Sends the attribution service "level12_start" and its like.
    static void SendAttribution(int levelNumber, const std::string& type);
    static void SendAdRevenue(double revenue);
    /// What the player did on the league screen.
    static void SendLeagueVisit(const std::string& action);

    /// Real seconds since the level's start was reported.
    float LevelTime() const { return Time::Real() - m_levelStartTime; }

private:
    float m_levelStartTime = 0;
};

}  // namespace Managers
