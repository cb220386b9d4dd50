#pragma once

#include "game/flow/shop/ShopItemModel.h"
#include "game/flow/utilities/SingletonBehaviour.h"

namespace game {

/// The catalogue of what the player can own, what is selected of it, and its sale for coins.
class ShopManager : public Utilities::SingletonBehaviour<ShopManager> {
public:
    using Entry = Asset<Models::ShopItemModel>;
    using Entries = std::vector<Entry>;
    using Chain = std::vector<Models::LockShopItemwAdsModel>;

    std::string defaultArrowId;
    std::string defaultArmorId;
    std::string defaultBowId;
    Entries shopEntries;

    // Built by `Initialize`.
    Entries weaponItemList;
    Entries armorItemList;
    Entries arrowItemList;
    Entries coinItemList;
    Chain weaponLockedItemList;
    Chain armorLockedItemList;
    Chain arrowLockedItemList;

    static void Describe(engine::Fields<ShopManager>& fields);
    static Event<const std::string&>& ItemUnlocked();
    static Event<ShopItemCategory, const std::string&>& ItemSelected();

    /// Also grants and selects the defaults on the first start. Throws when one of them is not in the catalogue.
    void Initialize();
    void AddLockedWeaponItemInit();
    void AddLockedArmorItemInit();
    /// Moves a chain on when a launcher, or else an armour, is offered from that many won levels.
    void AdvanceChains(int completedLevels);
    /// Unlocks that link and makes the one after it the next.
    static void NextlockedItem(const std::string& itemId, Chain& chain);

    // These give none for an unknown id.
    Entry Find(const std::string& itemId) const;
    Asset<Models::ItemData> GetSelectedPreview(const std::string& itemId) const;
    /// The entries that `predicate` accepts, or all, by rising `showLevelId`.
    Entries Search(const std::function<bool(const Models::ShopItemModel&)>& predicate = {}) const;

    static bool IsUnlocked(const std::string& itemId);
    static void UnlockItem(const std::string& itemId);
    bool CanCoverCost(const std::string& itemId) const;
    /// Takes the price and leaves granting to the caller, except for an item that is not paid in coins, which it
    /// grants. None when nothing was bought.
    Entry BuyItem(const std::string& itemId);

    static bool IsSelected(ShopItemCategory category, const std::string& itemId);
    /// Replaces a stored selection that the catalogue does not know with the default. None for coin packs.
    Entry GetSelectedItem(ShopItemCategory category) const;
    /// A launcher's values are saved with it.
    void SetSelected(ShopItemCategory category, const std::string& itemId);

private:
    void SortIntoLists();
    /// Puts the entry into the list of its item's class; one of another class goes to none.
    void Place(const Entry& entry);
    void GrantDefaults();
    std::string DefaultId(ShopItemCategory category) const;
};

}  // namespace game
