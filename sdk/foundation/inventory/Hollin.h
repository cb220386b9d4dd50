#pragma once

#include "sdk/foundation/framework/lifecycle/Module.h"
#include "sdk/foundation/inventory/HollinConfig.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ZandrelGames::KoppleModule {
class Kopple;
}

namespace ZandrelGames::HollinModule {

class HollinDebugger;
class IHollinDataStore;

struct ItemEntry {
    int quantity = 0;
    engine::Asset<Item> item;
};

/// What the player owns of each catalogue item; coins are one. Until the module is ready, reads find nothing and writes
/// do nothing. Ids outside the catalogue are ignored, and quantities stop at the limits of an `int`.
class Hollin final : public Nubrel::Module<Hollin, HollinConfig, HollinDebugger> {
public:
    using InventoryEvent = engine::Event<const std::string& /*itemId*/, int /*quantity*/>;

    static constexpr std::string_view DefaultKoppleID = "hollin";
    static constexpr std::string_view InventoryKey = "inventory";

    Hollin();
    ~Hollin() override;

    /// The load-time hook, before the first scene.
    static void Inject();
    /// Starts on another store than the default one.
    static void InitializeWith(IHollinDataStore& store);

    /// Carries the quantity that was asked for; for the first of an item, the quantity that was stored.
    static InventoryEvent& ItemAdded() { return Instance().m_itemAdded; }
    /// Carries the quantity that was really removed.
    static InventoryEvent& ItemRemoved() { return Instance().m_itemRemoved; }

    /// An item with a maximum stays between 0 and that; one without may go negative.
    static void AddItem(std::string_view itemId, int quantity) { Instance().Add(itemId, quantity); }
    /// The sign of `quantity` is ignored, and the result is never below 0.
    static void RemoveItem(std::string_view itemId, int quantity) { Instance().Remove(itemId, quantity); }
    static void SetOwnedQuantity(std::string_view itemId, int quantity);

    static bool HasItem(std::string_view itemId) { return GetOwnedQuantity(itemId) > 0; }
    static int GetOwnedQuantity(std::string_view itemId);
    static bool IsMaxCapacity(std::string_view itemId);
    /// In the order they were first received, those that fell to 0 included.
    static std::vector<ItemEntry> GetEntries() { return Instance().m_inventory; }

    static void Save();

private:
    void OnInitialize(Nubrel::ResultCallback setResult) override;
    void LoadInventory();
    bool GrantStartingItems();

    ItemEntry* FindEntry(std::string_view itemId);
    int AddEntry(const engine::Asset<Item>& item, int quantity);
    void Add(std::string_view itemId, std::int64_t quantity);
    void Remove(std::string_view itemId, std::int64_t quantity);
    void WriteInventory();

    IHollinDataStore* m_dataStore;
    std::unique_ptr<KoppleModule::Kopple> m_store;
    std::vector<ItemEntry> m_inventory;
    InventoryEvent m_itemAdded;
    InventoryEvent m_itemRemoved;
};

}  // namespace ZandrelGames::HollinModule
