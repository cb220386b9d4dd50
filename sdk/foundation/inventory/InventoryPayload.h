/*
 * Defines the saved form of the inventory: a flat list of item ids with quantities. Hollin fills
 * it from its entries when writing and matches the ids with the catalogue when loading, so no
 * other item data is stored.
 */
#pragma once

#include "sdk/foundation/storage/StoredType.h"

namespace ZandrelGames::HollinModule::Models {

struct InventoryEntry {
    static constexpr std::string_view kStoredName = "ZandrelGames.HollinModule.Models.InventoryEntry";

    std::string itemId;
    int quantity = 0;

    static void Describe(engine::Fields<InventoryEntry>& fields);
    std::string ToString() const;

    // Compares both the id and the quantity.
    bool operator==(const InventoryEntry&) const = default;
};

/// The inventory as its store keeps it.
struct InventoryPayload {
    static constexpr std::string_view kStoredName = "ZandrelGames.HollinModule.Models.InventoryPayload";
    using Parts = KoppleModule::StoredParts<std::vector<InventoryEntry>>;

    std::vector<InventoryEntry> items;

    static void Describe(engine::Fields<InventoryPayload>& fields);
};

}  // namespace ZandrelGames::HollinModule::Models
