/*
 * Pays coins and hands out skins for the reward screens. The balance is raised before the coins
 * set off, and ten of them are asked for whatever the amount.
 */
#include "game/ui/rewards/Rewards.h"

#include "game/combat/avatar/PlayerController.h"
#include "game/flow/hud/CoinManager.h"
#include "game/flow/shop/InventoryManager.h"
#include "game/flow/shop/ShopManager.h"

namespace game::Rewards {
namespace {

constexpr int kFlyingCoins = 10;

void UnlockAndWear(const std::string& itemId) {
    ShopManager& shop = *ShopManager::Instance();
    ShopManager::UnlockItem(itemId);
    const ShopManager::Entry entry = shop.Find(itemId);
    // Caught in `GrantSkin`, so a missing entry ends in a log line and the caller carries on.
    if (!entry) throw std::runtime_error("the shop has no entry for " + itemId);
    shop.SetSelected(entry->category, itemId);
    PlayerController::Instance()->InitializePlayer();
}

}  // namespace

void PayCoins(int amount, const SceneObject& from) {
    InventoryManager::AddCoin(amount);
    InventoryManager::ShowBalance();
    CoinManager::Instance()->AddCoinsHouseMission(from, kFlyingCoins);
}

void GrantSkin(const Asset<Models::ItemData>& skin, std::string_view failureTag) {
    try {
        if (!skin) throw std::runtime_error("the reward names no item");
        // A quantity above zero means the skin is owned, and what the player wears stays
        // untouched.
        if (InventoryManager::GetQuantity(skin->id) == 0) UnlockAndWear(skin->id);
    } catch (const std::exception& error) {
        engine::Log::Info(Format("{0} : {1}", error, failureTag));
    }
}

}  // namespace game::Rewards
