/*
 * Registers each field of a catalogue entry under a text key, so a renamed member needs its key
 * kept for existing data to match.
 */
#include "game/flow/shop/ShopItemModel.h"

namespace Models {

void ShopItemModel::Describe(engine::Fields<ShopItemModel>& fields) {
    fields.Add("item", &ShopItemModel::item);
    fields.Add("cost", &ShopItemModel::cost);
    fields.Add("rewardAdCount", &ShopItemModel::rewardAdCount);
    fields.Add("showLevelId", &ShopItemModel::showLevelId);
    fields.Add("order", &ShopItemModel::order);
    fields.Add("category", &ShopItemModel::category);
}

}  // namespace Models
