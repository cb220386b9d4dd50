/*
 * Keeps the owned quantities in a vector and mirrors them to a store. Initialization loads the
 * saved entries, adds the starting items that are lacking, and then either saves after each change
 * or subscribes Save to the global event. Add and Remove change one entry, raise their event and
 * save last, so changes made by handlers are written too.
 */
#include "sdk/foundation/inventory/Hollin.h"

#include "sdk/foundation/framework/managers/GlobalEventsManager.h"
#include "sdk/foundation/inventory/HollinDataStore.h"
#include "sdk/foundation/inventory/HollinDebugger.h"
#include "sdk/foundation/inventory/InventoryPayload.h"

#include <algorithm>
#include <limits>

namespace ZandrelGames::HollinModule {

namespace {
// Quantities are added in 64 bits and narrowed here, so a sum past the int range stops at the
// limit instead of overflowing.
int Saturated(std::int64_t quantity) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(quantity, Limits::min(), Limits::max()));
}
}  // namespace

Hollin::Hollin() : Module("Hollin"), m_dataStore(&DefaultDataStore::Instance()) {}

// Defined here, where Kopple is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
Hollin::~Hollin() = default;

void Hollin::Inject() {
    Instance().InitializeDebugger();
    Instance().AutoInitialize();
}

// The store must be set before Initialize, because OnInitialize opens whichever one m_dataStore
// points to. It is not owned and must still exist then.
void Hollin::InitializeWith(IHollinDataStore& store) {
    Instance().m_dataStore = &store;
    Instance().Initialize();
}

// Works by difference, so the usual events and saving apply: going from 5 to 2 passes -3 to
// Remove, which takes away 3. An unchanged quantity does nothing.
void Hollin::SetOwnedQuantity(std::string_view itemId, int quantity) {
    const std::int64_t difference = std::int64_t{quantity} - GetOwnedQuantity(itemId);
    if (difference < 0) Instance().Remove(itemId, difference);
    if (difference > 0) Instance().Add(itemId, difference);
}

int Hollin::GetOwnedQuantity(std::string_view itemId) {
    const ItemEntry* entry = Instance().FindEntry(itemId);
    return entry ? entry->quantity : 0;
}

bool Hollin::IsMaxCapacity(std::string_view itemId) {
    const ItemEntry* entry = Instance().FindEntry(itemId);
    return entry && entry->item->MaxQuantity() > 0 && entry->quantity >= entry->item->MaxQuantity();
}

void Hollin::Save() {
    if (Instance().Ready()) Instance().WriteInventory();
}

void Hollin::OnInitialize(Nubrel::ResultCallback setResult) {
    KoppleModule::StoredTypes::Register<Models::InventoryPayload>();
    m_store = m_dataStore->GetKopple([this](KoppleModule::KoppleError error) {
        Logger().Error("Error loading hollin kopple: " + engine::EnumName(error));
    });
    LoadInventory();
    // The grant stands first in the condition so that it runs even when AutoSave is off.
    if (GrantStartingItems() && Config().AutoSave) WriteInventory();
    if (!Config().AutoSave) Nubrel::GlobalEventsManager::Save().Subscribe(&Hollin::Save);
    setResult(Nubrel::InitializationResult::Initialized);
}

void Hollin::LoadInventory() {
    Models::InventoryPayload payload;
    // A failed read is logged and leaves the payload empty, and start-up goes on.
    try {
        payload = m_store->Get<Models::InventoryPayload>(InventoryKey);
    } catch (const engine::ValueError& error) {
        Logger().ErrorFormat("Error loading hollin kopple: {0}", error);
    }
    for (const auto& [itemId, quantity] : payload.items) {
        const engine::Asset<Item> item = Config().FindItem(itemId);
        // Saved ids that the catalogue lacks are dropped, and of duplicates the first wins.
        if (!item || FindEntry(itemId)) continue;
        Logger().DebugFormat("Load inventory entry: {0} - {1}", itemId, quantity);
        m_inventory.push_back({quantity, item});
    }
}

bool Hollin::GrantStartingItems() {
    const std::size_t before = m_inventory.size();
    for (const auto& [itemId, quantity] : Config().StartingItems) {
        if (!FindEntry(itemId)) AddEntry(Config().FindItem(itemId), quantity);
    }
    return m_inventory.size() > before;
}

// The pointer is valid only until m_inventory grows.
ItemEntry* Hollin::FindEntry(std::string_view itemId) {
    const auto found =
        std::ranges::find_if(m_inventory, [&](const ItemEntry& entry) { return entry.item->Id() == itemId; });
    return found == m_inventory.end() ? nullptr : &*found;
}

// Needs a non-null item that has no entry yet, as neither is checked here.
int Hollin::AddEntry(const engine::Asset<Item>& item, int quantity) {
    const int stored = item->MaxQuantity() > 0 ? std::min(quantity, item->MaxQuantity()) : quantity;
    m_inventory.push_back({stored, item});
    return stored;
}

void Hollin::Add(std::string_view itemId, std::int64_t quantity) {
    const engine::Asset<Item> item = Ready() ? Config().FindItem(itemId) : nullptr;
    if (!item) return;
    int reported = Saturated(quantity);
    if (ItemEntry* entry = FindEntry(itemId)) {
        const int sum = Saturated(entry->quantity + quantity);
        // With a maximum of 10, adding 5 to 8 stores 10 but still reports 5.
        entry->quantity = item->MaxQuantity() > 0 ? std::clamp(sum, 0, item->MaxQuantity()) : sum;
    } else {
        reported = AddEntry(item, reported);
    }
    m_itemAdded.RaiseGuarded(item->Id(), reported);
    if (Config().AutoSave) WriteInventory();
}

void Hollin::Remove(std::string_view itemId, std::int64_t quantity) {
    ItemEntry* entry = Ready() ? FindEntry(itemId) : nullptr;
    if (!entry) return;
    const int before = entry->quantity;
    entry->quantity = std::max(Saturated(before - std::abs(quantity)), 0);
    // Removing 5 from 3 leaves 0 and reports 3. The entry is not used after this, since a handler
    // may add items and move the vector.
    m_itemRemoved.RaiseGuarded(entry->item->Id(), before - entry->quantity);
    if (Config().AutoSave) WriteInventory();
}

void Hollin::WriteInventory() {
    Models::InventoryPayload payload;
    // Entries at 0 are written as well; otherwise a spent starting item would be granted again at
    // the next start.
    for (const ItemEntry& entry : m_inventory) payload.items.push_back({entry.item->Id(), entry.quantity});
    // Not through `Set`, so that any store is written exactly once, whether or not it saves by itself.
    m_store->storedValues[std::string(InventoryKey)] = KoppleModule::StoredValue::Of(payload);
    m_store->Save();
}

}  // namespace ZandrelGames::HollinModule
