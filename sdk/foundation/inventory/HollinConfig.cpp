/*
 * Describes the inventory settings, checks them once loaded and looks up catalogue items.
 */
#include "sdk/foundation/inventory/HollinConfig.h"

namespace ZandrelGames::HollinModule {

void HollinConfig::Describe(engine::Fields<HollinConfig>& fields) {
    fields.Extends<ModuleConfig>();
    fields.Add("Enabled", &HollinConfig::Enabled);
    fields.Add("itemDatabase", &HollinConfig::itemDatabase);
    fields.Add("StartingItems", &HollinConfig::StartingItems);
    fields.Add("AutoSave", &HollinConfig::AutoSave);
}

void HollinConfig::OnLoaded(const engine::LoadContext& context) {
    for (const auto& [id, item] : itemDatabase) {
        // An empty id is filled in before the comparison: under the key "coins" it becomes
        // "coins", while an item with the id "gems" there is reported.
        if (item && item->id.empty()) item->id = id;
        if (!item || item->id != id) context.Member("itemDatabase").Member(id).Fail("expected the item of that id");
    }
    // GrantStartingItems passes the looked-up item on without a null check, so unknown ids are
    // reported here.
    for (const auto& [id, quantity] : StartingItems) {
        if (!FindItem(id)) context.Member("StartingItems").Member(id).Fail("is not in the catalogue");
    }
}

engine::Asset<Item> HollinConfig::FindItem(std::string_view itemId) const {
    const auto found = itemDatabase.find(itemId);
    return found == itemDatabase.end() ? nullptr : found->second;
}

}  // namespace ZandrelGames::HollinModule
