/*
 * Takes a snapshot of the player's saved points and league, and works out a place on the board
 * from it. The snapshot stays as it is until `Initialize` runs again, which `SaveLeagueData` sees
 * to after adding points.
 */
#include "game/ui/league/LeaderBoardModel.h"

#include "game/flow/progress/PlayerData.h"
#include "game/flow/shop/InventoryManager.h"
#include "game/ui/league/LeaderBoardViewModel.h"

namespace Models {
namespace {

ViewModels::LeaderBoardViewModel& Screen() {
    return *UIModule::Get<ViewModels::LeaderBoardViewModel>();
}

}  // namespace

void LeaderBoardModel::Initialize() {
    playerAllTimeXp = PlayerData::AllTimeXp();
    leagueKey = PlayerData::LeagueData();
    currentLeague = Screen().Table().HighestReached();
    // When no league is reached, the saved key picks one by `leagueOrder`; without a match there
    // is no current league.
    if (currentLeague) return;
    const std::vector<LeagueItem>& leagues = Screen().allLeagues;
    const auto keyed = std::ranges::find(leagues, leagueKey, &LeagueData::leagueOrder);
    if (keyed != leagues.end()) currentLeague = *keyed;
}

void LeaderBoardModel::SaveLeagueData(int xp) {
    PlayerData::AllTimeXp.Add(xp);
    Initialize();
}

int LeaderBoardModel::PlayerOrder(int places) const {
    if (!currentLeague) return places;
    const LeagueTable table = Screen().Table();
    const int start = table.CalculateStartXp(table.GetCurrentRankIndex(*currentLeague));
    const int end = table.CalculateStartXp(table.GetNextRankIndex(*currentLeague));
    if (playerAllTimeXp >= end) return 1;
    // With 10 places and a league from 100 to 300, 150 points give 10 - 10 * 50 / 200 = 8, as the
    // division rounds down. The two comparisons leave `end` greater than `start`, so the divisor
    // is never zero.
    return playerAllTimeXp <= start ? places : places - places * (playerAllTimeXp - start) / (end - start);
}

void LeaderBoardModel::Close() {
    game::InventoryManager::ShowBalance();
    Screen().Close(CloseAction);
}

}  // namespace Models
