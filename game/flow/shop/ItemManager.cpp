/*
 * Registers the item display settings and looks them up by item type.
 */
#include "game/flow/shop/ItemManager.h"

namespace game {

void ItemSettings::Describe(engine::Fields<ItemSettings>& fields) {
    fields.Add("defaultWeaponId", &ItemSettings::defaultWeaponId);
    fields.Add("defaultArmorId", &ItemSettings::defaultArmorId);
    fields.Add("rotationSpeed", &ItemSettings::rotationSpeed);
}

void ItemManager::Describe(engine::Fields<ItemManager>& fields) {
    fields.Add("itemSettings", &ItemManager::itemSettings);
}

// Returns a copy, so changing the result leaves itemSettings as it was. A type with no entry gives
// nullopt, not default settings.
std::optional<ItemSettings> ItemManager::GetItemSettings(ItemType itemType) const {
    const auto found = itemSettings.find(itemType);
    return found != itemSettings.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace game
