/*
 * Lists the fields of the stored inventory under explicit names.
 */
#include "sdk/foundation/inventory/InventoryPayload.h"

namespace ZandrelGames::HollinModule::Models {

// These names are separate from the C++ members, so renaming a member does not change what is
// stored.
void InventoryEntry::Describe(engine::Fields<InventoryEntry>& fields) {
    fields.Add("itemId", &InventoryEntry::itemId);
    fields.Add("quantity", &InventoryEntry::quantity);
}

std::string InventoryEntry::ToString() const {
    return engine::Format("item: {0}; quantity: {1}", itemId, quantity);
}

void InventoryPayload::Describe(engine::Fields<InventoryPayload>& fields) {
    fields.Add("items", &InventoryPayload::items);
}

}  // namespace ZandrelGames::HollinModule::Models
