#pragma once

#include "sdk/foundation/framework/lifecycle/ModuleConfig.h"
#include "sdk/foundation/inventory/Item.h"

#include <map>
#include <string>

namespace ZandrelGames::HollinModule {

class HollinConfig : public Nubrel::ModuleConfig {
public:
    /// The catalogue, by item id. An item that gives no id of its own takes its key.
    std::map<std::string, engine::Asset<Item>, std::less<>> itemDatabase;
    /// Quantities by item id, granted at the start to an inventory that has no entry for them.
    std::map<std::string, int> StartingItems;
    /// Save after every change, instead of on the global save event.
    bool AutoSave = true;

    static void Describe(engine::Fields<HollinConfig>& fields);
    void OnLoaded(const engine::LoadContext& context);

    bool InternetRequired() const override { return false; }
    /// None when the catalogue has no such item.
    engine::Asset<Item> FindItem(std::string_view itemId) const;
};

}  // namespace ZandrelGames::HollinModule
