#include "game/ui/league/LeaderBoardViewModel.h"

#include "engine/core/Strings.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/shop/HollinItemIds.h"
#include "game/flow/shop/InventoryManager.h"

namespace ViewModels {
namespace {

using Category = Enumerations::LeagueRewardItemCategory;

bool IsClaimed(const std::string& records, int rankID) {
    return std::ranges::count(engine::Split(records, ","), std::to_string(rankID)) > 0;
}

void RestoreSkin(const Models::LeagueReward& reward) {
    if (reward.rewardItem && (reward.category == Category::Bow || reward.category == Category::Armor)) {
        game::InventoryManager::AddItemIfNotExist(reward.rewardItem->id);
    }
}

}  // namespace

void LeaderBoardViewModel::LeagueRewardFix() const {
    for (const Asset<Models::LeagueData>& league : allLeagues) {
        if (IsClaimed(Models::PlayerData::RankRewardedIDs(), league->rankID)) RestoreSkin(league->reward);
        if (!IsClaimed(Models::PlayerData::RankBPRewardedIDs(), league->rankID)) continue;
        RestoreSkin(league->battlePassReward);
        if (league->battlePassReward.category == Category::NoAds) {
            game::InventoryManager::AddItemIfNotExist(game::HollinItemIds::NoAds);
        }
    }
}

int LeaderBoardViewModel::GetUnlockedRewardsCount() const {
    return 0;
}

}  // namespace ViewModels
