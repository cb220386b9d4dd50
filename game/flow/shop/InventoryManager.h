#pragma once

#include "game/flow/shop/ItemData.h"

namespace game {

/// The game's door to the inventory: owned items, and the coins, which are the quantity of one of them. Until the
/// inventory is ready, reads give nothing and writes do nothing.
class InventoryManager {
public:
    /// Starts an inventory that has never held coins with the balance that older versions kept.
    static void OldCoinsToHollin();

    static void AddItem(const std::string& itemId, int quantity);
    /// Returns whether it added one.
    static bool AddItemIfNotExist(const std::string& itemId);
    static void RemoveItem(const std::string& itemId, int quantity);
    static bool CheckInventory(const std::string& itemId);
    static int GetQuantity(const std::string& itemId);
    /// The shop's record of it, if it is sold there. None unless it is owned.
    static Asset<Models::Item> GetItemData(const std::string& itemId);

    static void AddCoin(int quantity);
    static void RemoveCoin(int quantity);
    static int GetCoin();
    /// Lets the top bar count to the balance.
    static void ShowBalance();
};

}  // namespace game
