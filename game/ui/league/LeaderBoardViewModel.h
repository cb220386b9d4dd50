#pragma once

#include "game/ui/framework/UIModule.h"
#include "game/ui/league/LeaderBoardModel.h"
#include "game/ui/league/LeaderBoardView.h"
#include "game/ui/league/LeagueTable.h"

namespace ViewModels {

/// The league and its rewards.
class LeaderBoardViewModel : public Vessmer::Core::ViewModel<Views::LeaderBoardView, Models::LeaderBoardModel> {
public:
    std::vector<Models::LeagueItem> allLeagues;
    Template rankItemElementTemplate;

    static void Describe(engine::Fields<LeaderBoardViewModel>& fields);

    Models::LeagueTable Table() const { return Models::LeagueTable(allLeagues); }
    /// How many reward cells have something to claim now.
    int GetUnlockedRewardsCount() const;
    /// Adds the skins and the ad-free item of claimed rewards to an inventory that lacks them.
    void LeagueRewardFix() const;

    /// Opens it a second from now.
    void OpenLeaderBoard();
    void CloseLeaderBoard();
    /// Scrolls to that rank row after a moment, if there is one.
    void changepage(int page);
    /// Turns to the board, which is drawn up anew when the player's points have changed.
    void OrderBoard();
    /// Keeps the screen open while a reward is on its way.
    void HoldCloseButton();

protected:
    void Bind() override;
    void Unbind() override;

private:
    void FillRows(const Models::LeagueTable& table);
    void FillHeader(const Models::LeagueTable& table);
    void ShowLeagues();
    void ShowPage(bool isBoard);

    /// The points and the league that the board was drawn up for.
    using BoardFor = std::pair<int, Models::LeagueItem>;

    engine::RoutineHandle m_closeHold;
    BoardFor m_boardFor;
};

}  // namespace ViewModels
