/*
 * Maps each kind of item to its default ids and rotation speed. Lookups return an optional copy,
 * so changing the result leaves the map as it was.
 */
#pragma once

#include "game/flow/utilities/SingletonBehaviour.h"

#include <map>
#include <optional>

namespace game {

enum class ItemType { SniperGun, Armor };

struct ItemSettings {
    std::string defaultWeaponId;
    std::string defaultArmorId;
    float rotationSpeed = 0;

    static void Describe(engine::Fields<ItemSettings>& fields);
};

/// The settings of each kind of item.
class ItemManager : public Utilities::SingletonBehaviour<ItemManager> {
public:
    std::map<ItemType, ItemSettings> itemSettings;

    static void Describe(engine::Fields<ItemManager>& fields);

    std::optional<ItemSettings> GetItemSettings(ItemType itemType) const;
};

}  // namespace game
