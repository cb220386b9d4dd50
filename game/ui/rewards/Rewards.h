#pragma once

#include "game/flow/shop/ItemData.h"

/// How the reward screens hand things over.
namespace game::Rewards {

/// Adds the coins, and shows them flying from that object to the counter.
void PayCoins(int amount, const SceneObject& from);

/// Unlocks a skin and puts it on, unless it is owned already. A failure is logged, ending in `failureTag`.
void GrantSkin(const Asset<Models::ItemData>& skin, std::string_view failureTag);

}  // namespace game::Rewards
