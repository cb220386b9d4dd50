/*
 * Routes the game's item and coin calls to Hollin by string id. The coin methods are plain item
 * operations on QpPlayerCoin, and refreshing the top bar through ShowBalance is a separate call.
 * Item records are looked up in the shop first and in the inventory's configuration second.
 */
#include "game/flow/shop/InventoryManager.h"

#include "game/flow/progress/PlayerData.h"
#include "game/flow/shop/HollinItemIds.h"
#include "game/flow/shop/ShopManager.h"
#include "game/ui/topbar/TopBarViewModel.h"
#include "sdk/foundation/inventory/Hollin.h"

namespace game {
namespace {

using HollinItemIds::QpPlayerCoin;
using ZandrelGames::HollinModule::Hollin;

/// True for one whose quantity has fallen to 0 too.
bool HasEntry(std::string_view itemId) {
    return std::ranges::any_of(Hollin::GetEntries(), [itemId](const auto& entry) { return entry.item->id == itemId; });
}

}  // namespace

void InventoryManager::OldCoinsToHollin() {
    try {
        // Tests for an entry, not a quantity: a player who has spent down to 0 keeps the entry and
        // is not given the old balance again. With no entry, a stored Coin of 300 adds 300, and
        // nothing stored adds the default of 1000.
        if (!HasEntry(QpPlayerCoin)) AddCoin(Models::PlayerData::Coin());
        // Announces the default launcher to the inventory's listeners.
        if (const std::string& launcher = ShopManager::Instance()->defaultBowId; CheckInventory(launcher)) {
            // The pair leaves the quantity as it was: 1 drops to 0 and returns to 1.
            Hollin::RemoveItem(launcher, 1);
            Hollin::AddItem(launcher, 1);
        }
    } catch (const std::exception& error) {
        engine::Log::Warning(Format("Kvr Warning: {0}", error));
    }
}

void InventoryManager::AddItem(const std::string& itemId, int quantity) {
    if (quantity == 0) return;
    try {
        Hollin::AddItem(itemId, quantity);
    } catch (const std::exception&) {
        engine::Log::Warning("Can not add hollin, item id : " + itemId);
    }
}

// Does not catch as AddItem does, so an exception from the inventory reaches the caller.
bool InventoryManager::AddItemIfNotExist(const std::string& itemId) {
    if (CheckInventory(itemId)) return false;
    Hollin::AddItem(itemId, 1);
    return true;
}

void InventoryManager::RemoveItem(const std::string& itemId, int quantity) {
    if (CheckInventory(itemId)) Hollin::RemoveItem(itemId, quantity);
}

bool InventoryManager::CheckInventory(const std::string& itemId) {
    return Hollin::HasItem(itemId);
}

int InventoryManager::GetQuantity(const std::string& itemId) {
    return Hollin::GetOwnedQuantity(itemId);
}

Asset<Models::Item> InventoryManager::GetItemData(const std::string& itemId) {
    if (!CheckInventory(itemId)) return nullptr;
    // The shop's record comes first because it carries the ItemData fields; the configuration
    // covers owned items for which the shop returns none.
    if (Asset<Models::ItemData> sold = ShopManager::Instance()->GetSelectedPreview(itemId)) return sold;
    return Hollin::Config().FindItem(itemId);
}

void InventoryManager::AddCoin(int quantity) {
    Hollin::AddItem(QpPlayerCoin, quantity);
}

void InventoryManager::RemoveCoin(int quantity) {
    Hollin::RemoveItem(QpPlayerCoin, quantity);
}

int InventoryManager::GetCoin() {
    return Hollin::GetOwnedQuantity(QpPlayerCoin);
}

void InventoryManager::ShowBalance() {
    if (const auto topBar = UIModule::Get<ViewModels::TopBarViewModel>()) topBar->Model().Money.SetValue(GetCoin());
}

}  // namespace game
