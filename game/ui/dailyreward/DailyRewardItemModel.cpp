/*
 * Draws one day's cell and hands out its gift. Show and Grant read the same data and both prefer
 * the item to the coins, so the cell announces what the player gets. Grant neither checks nor
 * records that a gift was taken; DailyRewardViewModel does that around the call.
 */
#include "game/ui/dailyreward/DailyRewardItemModel.h"

#include "game/flow/hud/CoinManager.h"
#include "game/ui/rewards/Rewards.h"

namespace Models {
namespace {

constexpr Color kOverTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void DailyRewardItemData::Describe(engine::Fields<DailyRewardItemData>& fields) {
    fields.Add("rewardedItem", &DailyRewardItemData::rewardedItem);
    fields.Add("coinReward", &DailyRewardItemData::coinReward);
}

void DailyRewardItemModel::Describe(engine::Fields<DailyRewardItemModel>& fields) {
    fields.Add("dailyRewardItemData", &DailyRewardItemModel::dailyRewardItemData);
    fields.Add("thumbail", &DailyRewardItemModel::thumbail);
    fields.Add("infoText", &DailyRewardItemModel::infoText);
    fields.Add("okImage", &DailyRewardItemModel::okImage);
    fields.Add("glowFXObject", &DailyRewardItemModel::glowFXObject);
}

void DailyRewardItemModel::Show(bool isOver) const {
    GetComponent<engine::Image>()->SetColor(isOver ? kOverTint : engine::kWhite);
    okImage->SetActive(isOver);
    glowFXObject->SetActive(!isOver);

    // Unpacked by position, here and in Grant, so the order of the fields in DailyRewardItemData
    // matters. Without an item, 50 coins read "+50".
    const auto& [item, coins] = dailyRewardItemData;
    infoText->SetText(item ? item->title : Format("+{0}", coins));
    if (item && thumbail) thumbail->SetSprite(item->getSprite());
}

void DailyRewardItemModel::Grant() const {
    // With no item and 0 coins neither branch runs.
    const auto& [item, coins] = dailyRewardItemData;
    if (item) {
        game::Rewards::GrantSkin(item, "NullDailyItem");
    } else if (coins > 0) {
        game::Rewards::PayCoins(coins, *game::CoinManager::Instance()->CollectCoinHouse);
    }
}

}  // namespace Models
