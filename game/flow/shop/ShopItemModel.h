#pragma once

#include "game/flow/shop/ItemData.h"

namespace game {
/// Projectile skins, armour skins, launcher skins and coin packs.
enum class ShopItemCategory { Arrow, Armor, Bow, Coin };
}  // namespace game

namespace Models {

/// An entry of the shop's catalogue. Nothing in it is saved.
struct ShopItemModel {
    Asset<ItemData> item;
    int cost = 0;
    /// Videos watched for it so far.
    int rewardAdCount = 0;
    /// How many levels must be won before it is offered.
    int showLevelId = 0;
    int order = 0;
    game::ShopItemCategory category = game::ShopItemCategory::Arrow;

    static void Describe(engine::Fields<ShopItemModel>& fields);
};

/// A link in the chain of skins that are offered one after another as levels are won.
struct LockShopItemwAdsModel {
    std::string itemId;
    Asset<ItemData> item;
    /// The one link that is next.
    bool isUnlockable = false;
    bool isUnlocked = false;
    int unlockAdCount = 1;
    int currentAdCount = 0;
};

}  // namespace Models
