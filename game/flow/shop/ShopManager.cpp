/*
 * Sorts the catalogue into one list per item class, then derives from those lists the chains of
 * skins offered level by level. Ownership and coins live in InventoryManager, while selections and
 * chain counts live in PlayerData, so this class holds only what can be rebuilt from them.
 * Initialize has to run before the lists or chains are read. Find works on the raw catalogue, and
 * buying, previewing and selecting all go through it.
 */
#include "game/flow/shop/ShopManager.h"

#include "game/flow/progress/PlayerData.h"
#include "game/flow/shop/HollinItemIds.h"
#include "game/flow/shop/InventoryManager.h"

namespace game {
namespace {

using Models::PlayerData;
using Models::ShopItemModel;

struct ShopEvents {
    Event<const std::string&> itemUnlocked;
    Event<ShopItemCategory, const std::string&> itemSelected;
};

/// Null for coin packs, which are never selected.
const Models::Saved<std::string>* SelectionOf(ShopItemCategory category) {
    switch (category) {
        case ShopItemCategory::Arrow: return &PlayerData::SelectedArrow;
        case ShopItemCategory::Armor: return &PlayerData::SelectedArmor;
        case ShopItemCategory::Bow: return &PlayerData::SelectedGun;
        case ShopItemCategory::Coin: break;
    }
    return nullptr;
}

// The sort is stable, so entries with equal `order` keep their catalogue sequence. Chain positions
// depend on that.
void SortByOrder(ShopManager::Entries& entries) {
    std::ranges::stable_sort(entries, {}, &ShopItemModel::order);
}

// Entries must already be sorted, because a link's place in the chain is matched against the saved
// count. Entries with a `showLevelId` of 0 or less are left out and take no position.
ShopManager::Chain BuildChain(const ShopManager::Entries& entries, int unlockedCount) {
    ShopManager::Chain chain;
    for (const ShopManager::Entry& entry : entries) {
        if (entry->showLevelId <= 0) continue;
        // The size before the push is this link's index. With an unlockedCount of 2, the third
        // link becomes the next one; with a count at or past the chain's length, none does.
        const bool isNext = std::ssize(chain) == unlockedCount;
        chain.push_back({.itemId = entry->item->id, .item = entry->item, .isUnlockable = isNext});
    }
    return chain;
}

}  // namespace

void ShopManager::Describe(engine::Fields<ShopManager>& fields) {
    fields.Add("defaultArrowId", &ShopManager::defaultArrowId);
    fields.Add("defaultArmorId", &ShopManager::defaultArmorId);
    fields.Add("defaultBowId", &ShopManager::defaultBowId);
    fields.Add("shopEntries", &ShopManager::shopEntries);
}

Event<const std::string&>& ShopManager::ItemUnlocked() {
    return PerRun<ShopEvents>::Get().itemUnlocked;
}

Event<ShopItemCategory, const std::string&>& ShopManager::ItemSelected() {
    return PerRun<ShopEvents>::Get().itemSelected;
}

// The lists come first because the chains are built from their sorted order.
void ShopManager::Initialize() {
    SortIntoLists();
    AddLockedWeaponItemInit();
    AddLockedArmorItemInit();
    arrowLockedItemList = BuildChain(arrowItemList, PlayerData::ArrowUnlockedCount());

    // GrantDefaults dereferences what Find returns for these ids, so a missing one has to stop the
    // start here.
    if (!Find(defaultArrowId) || !Find(defaultArmorId) || !Find(defaultBowId)) {
        throw std::runtime_error("[Shop Manager] Default item is invalid! Initialization failed...");
    }
    // Owning either the default armour or the default bow marks an earlier start, and the player's
    // own selections are then left alone.
    if (!IsUnlocked(defaultArmorId) && !IsUnlocked(defaultBowId)) GrantDefaults();
}

void ShopManager::SortIntoLists() {
    // Empty entries go first because Place, the chains and AdvanceChains dereference entries and
    // their items without checking.
    std::erase_if(shopEntries, [](const Entry& entry) {
        if (entry && entry->item) return false;
        engine::Log::Error("ShopEntry Error: Item is null   ");
        return true;
    });
    weaponItemList.clear();
    armorItemList.clear();
    arrowItemList.clear();
    coinItemList.clear();
    for (const Entry& entry : shopEntries) {
        // Caught per entry, so one that throws is logged and the rest of the catalogue is still
        // placed.
        try {
            Place(entry);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("ShopEntry Error:Catch ") + error.what() + "  ");
        }
    }
    for (Entries* list : {&weaponItemList, &armorItemList, &arrowItemList, &coinItemList}) SortByOrder(*list);
}

// The item's class picks the list, not the entry's `category`, which AdvanceChains and
// GrantDefaults go by. The two have to agree in the catalogue data.
void ShopManager::Place(const Entry& entry) {
    const Models::ItemData* item = entry->item.get();
    if (dynamic_cast<const Models::WeaponItem*>(item)) {
        weaponItemList.push_back(entry);
    } else if (dynamic_cast<const Models::ArmorItem*>(item)) {
        armorItemList.push_back(entry);
    } else if (dynamic_cast<const Models::ArrowItem*>(item)) {
        arrowItemList.push_back(entry);
    } else if (dynamic_cast<const Models::CoinItem*>(item)) {
        coinItemList.push_back(entry);
    }
    // Reset on the item itself each time the lists are built. CanCoverCost refuses a paid item
    // until something sets this to true again.
    entry->item->CanBuy = false;
}

void ShopManager::GrantDefaults() {
    for (const std::string& id : {defaultArrowId, defaultBowId, defaultArmorId}) InventoryManager::AddItem(id, 1);
    // Selecting the bow also stores its gun values, so a new player starts with a complete set of
    // them.
    for (const std::string& id : {defaultArmorId, defaultArrowId, defaultBowId}) SetSelected(Find(id)->category, id);
}

void ShopManager::AddLockedWeaponItemInit() {
    weaponLockedItemList = BuildChain(weaponItemList, PlayerData::WeaponUnlockedCount());
}

void ShopManager::AddLockedArmorItemInit() {
    armorLockedItemList = BuildChain(armorItemList, PlayerData::ArmorUnlockedCount());
}

// The saved count and the chain in memory move together; if only one did, the chain rebuilt at the
// next start would point at another link. If a launcher has a `showLevelId` of 5, winning level 5
// adds 1 to the launcher count and moves that chain on. Armour is looked at only when no launcher
// matches.
void ShopManager::AdvanceChains(int completedLevels) {
    const auto advance = [&](ShopItemCategory category, const Models::Saved<int>& count, Chain& chain) {
        const auto offered = std::ranges::find_if(shopEntries, [&](const Entry& entry) {
            return entry->category == category && entry->showLevelId == completedLevels;
        });
        if (offered == shopEntries.end()) return false;
        count.Add(1);
        NextlockedItem((*offered)->item->id, chain);
        return true;
    };
    if (advance(ShopItemCategory::Bow, PlayerData::WeaponUnlockedCount, weaponLockedItemList)) return;
    advance(ShopItemCategory::Armor, PlayerData::ArmorUnlockedCount, armorLockedItemList);
}

void ShopManager::NextlockedItem(const std::string& itemId, Chain& chain) {
    auto link = std::ranges::find(chain, itemId, &Models::LockShopItemwAdsModel::itemId);
    // An id outside the chain changes nothing.
    if (link == chain.end()) return;
    link->isUnlocked = true;
    link->isUnlockable = false;
    // After the last link there is no next one, and the chain is used up.
    if (++link != chain.end()) link->isUnlockable = true;
}

ShopManager::Entry ShopManager::Find(const std::string& itemId) const {
    const auto found = std::ranges::find_if(
        shopEntries, [&](const Entry& entry) { return entry && entry->item && entry->item->id == itemId; });
    return found != shopEntries.end() ? *found : nullptr;
}

Asset<Models::ItemData> ShopManager::GetSelectedPreview(const std::string& itemId) const {
    const Entry entry = Find(itemId);
    return entry ? entry->item : nullptr;
}

// Starts from launchers, armour, arrows and coins in that sequence, each already sorted by
// `order`. The final sort is stable, so entries with the same `showLevelId` keep that grouping.
// Items that Place put into no list are not found here, though Find still knows them.
ShopManager::Entries ShopManager::Search(const std::function<bool(const ShopItemModel&)>& predicate) const {
    Entries found;
    for (const Entries* list : {&weaponItemList, &armorItemList, &arrowItemList, &coinItemList}) {
        std::ranges::copy_if(*list, std::back_inserter(found),
                             [&](const Entry& entry) { return !predicate || predicate(*entry); });
    }
    std::ranges::stable_sort(found, {}, &ShopItemModel::showLevelId);
    return found;
}

bool ShopManager::IsUnlocked(const std::string& itemId) {
    return InventoryManager::CheckInventory(itemId);
}

void ShopManager::UnlockItem(const std::string& itemId) {
    InventoryManager::AddItem(itemId, 1);
    ItemUnlocked().Raise(itemId);
}

// Free items pass before the price and `CanBuy` are looked at. Others need both the flag and
// enough coins.
bool ShopManager::CanCoverCost(const std::string& itemId) const {
    const Entry entry = Find(itemId);
    if (!entry) return false;
    if (entry->item->itemType == Models::Type::freeItem) return true;
    return entry->item->CanBuy && InventoryManager::GetCoin() >= entry->cost;
}

// None means an unknown id or too few coins, and nothing has been taken in either case. A balance
// equal to the price is enough: 100 coins buy an item that costs 100 and leave 0.
ShopManager::Entry ShopManager::BuyItem(const std::string& itemId) {
    engine::Log::Info("<BUYITEM> Value ITEM :  " + itemId);
    Entry entry = Find(itemId);
    if (!entry) return nullptr;
    engine::Log::Info("<BUYITEM> Shop ITEM :  " + entry->item->id);

    if (entry->item->itemType == Models::Type::freeItem) {
        // Free items are granted here and raise ItemUnlocked. On the paid path below, the caller
        // has to call UnlockItem itself.
        UnlockItem(itemId);
        return entry;
    }
    if (InventoryManager::GetCoin() < entry->cost) return nullptr;
    InventoryManager::RemoveCoin(entry->cost);
    InventoryManager::ShowBalance();
    return entry;
}

bool ShopManager::IsSelected(ShopItemCategory category, const std::string& itemId) {
    const auto* selection = SelectionOf(category);
    return selection && (*selection)() == itemId;
}

// Reading can write: an unknown stored id is overwritten in the save, then looked up again. That
// write bypasses SetSelected, so no ItemSelected is raised and the gun values stay as they were.
ShopManager::Entry ShopManager::GetSelectedItem(ShopItemCategory category) const {
    const auto* selection = SelectionOf(category);
    if (!selection) return nullptr;
    if (!Find((*selection)())) selection->Set(DefaultId(category));
    return Find((*selection)());
}

// Armour falls back to a fixed id instead of `defaultArmorId`. Coin packs would get the arrow
// default, but GetSelectedItem returns before asking for them.
std::string ShopManager::DefaultId(ShopItemCategory category) const {
    if (category == ShopItemCategory::Armor) return HollinItemIds::QpArmorDefault;
    return category == ShopItemCategory::Bow ? defaultBowId : defaultArrowId;
}

// The selection is stored before the event is raised, so a listener that reads it back sees the
// new item. Ownership is not checked here.
void ShopManager::SetSelected(ShopItemCategory category, const std::string& itemId) {
    const auto* selection = SelectionOf(category);
    if (!selection) return;
    if (category == ShopItemCategory::Arrow) {
        // An exception from a listener ends here as a log line. The selection stays stored, since
        // Set has already run.
        try {
            selection->Set(itemId);
            ItemSelected().Raise(category, itemId);
        } catch (const std::exception&) {
            engine::Log::Info("Not Selected - Shopt Item Category-Arrow");
        }
        return;
    }
    selection->Set(itemId);
    // The cast gives null for armour and for unknown ids, so only a launcher overwrites the saved
    // gun values. They are written before the event, so listeners see them along with the new
    // selection.
    if (const auto launcher = std::dynamic_pointer_cast<Models::WeaponItem>(GetSelectedPreview(itemId))) {
        PlayerData::GunStability.Set(launcher->gunStability);
        PlayerData::GunDamage.Set(launcher->gunDamege);
        PlayerData::GunAmmo.Set(launcher->gunAmmo);
    }
    ItemSelected().RaiseGuarded(category, itemId);
}

}  // namespace game
