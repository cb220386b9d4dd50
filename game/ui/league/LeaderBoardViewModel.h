#pragma once

#include "game/ui/framework/UIModule.h"
#include "game/ui/league/LeaderBoardModel.h"
#include "game/ui/league/LeaderBoardView.h"
#include "game/ui/league/LeagueData.h"

namespace ViewModels {

/// The league and its rewards.
class LeaderBoardViewModel : public Vessmer::Core::ViewModel<Views::LeaderBoardView, Models::LeaderBoardModel> {
public:
    std::vector<Asset<Models::LeagueData>> allLeagues;

    /// Adds the skins and the ad-free item of claimed rewards to an inventory that lacks them.
    void LeagueRewardFix() const;
    /// How many rewards can be claimed now.
    int GetUnlockedRewardsCount() const;
};

}  // namespace ViewModels
