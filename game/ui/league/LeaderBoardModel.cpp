#include "game/ui/league/LeaderBoardModel.h"

#include "game/flow/progress/PlayerData.h"

namespace Models {

void LeaderBoardModel::Initialize() {
    playerAllTimeXp = PlayerData::AllTimeXp();
}

void LeaderBoardModel::SaveLeagueData(int xp) {
    PlayerData::AllTimeXp.Add(xp);
}

}  // namespace Models
