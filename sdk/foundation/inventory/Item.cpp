/*
 * Describes, builds and prints catalogue items.
 */
#include "sdk/foundation/inventory/Item.h"

namespace ZandrelGames::HollinModule {

void Item::Describe(engine::Fields<Item>& fields) {
    fields.Add("id", &Item::id);
    fields.Add("title", &Item::title);
    fields.Add("maxQuantity", &Item::maxQuantity);
}

// Nothing is checked here. A catalogue item may leave its id empty, as HollinConfig::OnLoaded then
// gives it its key; a maximum of 0 leaves the quantity uncapped.
engine::Asset<Item> Item::Create(std::string id, std::string title, int maxQuantity) {
    auto item = std::make_shared<Item>();
    item->id = std::move(id);
    item->title = std::move(title);
    item->maxQuantity = maxQuantity;
    return item;
}

std::string Item::ToString() const {
    return engine::Format("Item id: {0}\nTitle: {1}\nMaxQuantity: {2}", id, title, maxQuantity);
}

}  // namespace ZandrelGames::HollinModule
