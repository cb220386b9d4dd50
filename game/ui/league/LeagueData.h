#pragma once

#include "game/flow/shop/ItemData.h"

namespace Enumerations {
enum class LeagueRewardItemCategory { Bow, Arrow, Armor, Key, Box, Coin, NoAds };
}

namespace Models {

struct LeagueReward {
    Enumerations::LeagueRewardItemCategory category = Enumerations::LeagueRewardItemCategory::Coin;
    Asset<ItemData> rewardItem;
};

/// One league of the table.
struct LeagueData {
    /// Its key in the claim records.
    int rankID = 0;
    LeagueReward reward;
    LeagueReward battlePassReward;
};

}  // namespace Models
