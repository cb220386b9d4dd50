/*
 * Grants a box's reward and decides when a box counts as full. Both collect calls go through
 * Claim, which adds the item to the inventory and then lets the box's own type react in OnGranted.
 */
#include "game/flow/progress/LootBoxData.h"

#include "game/flow/shop/InventoryManager.h"
#include "game/flow/shop/ShopManager.h"

namespace Models {
namespace {

// `current` is a float quotient, so it is compared with 1 loosely: 5 of 5 wins is full, 4 of 5
// gives 0.8 and is not.
constexpr float kFullTolerance = 0.01f;

/// Returns whether the shop knows the item.
bool Equip(const std::string& itemId) {
    game::ShopManager& shop = *game::ShopManager::Instance();
    const game::ShopManager::Entry entry = shop.Find(itemId);
    if (entry) shop.SetSelected(entry->category, itemId);
    return entry != nullptr;
}

}  // namespace

void LootBoxData::Describe(engine::Fields<LootBoxData>& fields) {
    fields.Add("adRewardId", &LootBoxData::adRewardId);
    fields.Add("rewardId", &LootBoxData::rewardId);
    fields.Add("rewardedAt", &LootBoxData::rewardedAt);
    fields.Add("quantity", &LootBoxData::quantity);
}

void LootBoxData::Claim(const std::string& itemId) const {
    if (itemId.empty() || game::InventoryManager::CheckInventory(itemId)) return;
    game::InventoryManager::AddItem(itemId, quantity);
    // Comes after the item is added, so an override that equips it acts on something already
    // owned.
    OnGranted(itemId);
}

void WeaponLootBox::OnGranted(const std::string& itemId) const {
    Equip(itemId);
}

void ArmorLootBox::OnGranted(const std::string& itemId) const {
    if (Equip(itemId)) return;
    engine::Log::Error(Format("Item with id \"{0}\" cannot be selected because it is not a shop item!", itemId));
}

bool LootBoxProgress::IsFull() const {
    return box && std::abs(current - 1) < kFullTolerance;
}

}  // namespace Models
