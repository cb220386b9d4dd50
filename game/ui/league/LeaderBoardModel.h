#pragma once

#include "engine/Engine.h"

namespace Models {

class LeaderBoardModel {
public:
    Action CloseAction;
    int playerAllTimeXp = 0;

    /// Before each opening.
    void Initialize();
    static void SaveLeagueData(int xp);
};

}  // namespace Models
