#pragma once

#include "game/ui/league/LeagueData.h"

namespace Models {

class LeaderBoardModel {
public:
    Action CloseAction;
    /// The highest league reached or, below them all, the one of the saved key.
    LeagueItem currentLeague;
    int leagueKey = 0;
    int playerAllTimeXp = 0;

    /// Reads the saved values, before each opening.
    void Initialize();
    /// Adds a win's points.
    void SaveLeagueData(int xp);
    /// The player's place among that many, from 1: it rises on the way to the next league.
    int PlayerOrder(int places) const;
    void Close();
};

}  // namespace Models
