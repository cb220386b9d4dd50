/*
 * Runs the shop on the packaged catalogue and follows items from selection, purchase or loot box
 * to the inventory and the stored selection. Each launch places the shop, converts the old coins
 * and then initializes the shop, so a relaunch shows which effects are stored and which are
 * repeated by mistake. The stored selections in PlayerData and the owned quantities are separate
 * state: a selection can name an item the player does not own, and reading it may have to repair
 * both. The last tests compare the catalogue with the id constants, the item configuration and the
 * loot boxes.
 */
#include "game/combat/avatar/AvatarSkins.h"
#include "game/flow/progress/LootBoxManager.h"
#include "game/flow/shop/HollinItemIds.h"
#include "game/flow/shop/InventoryManager.h"
#include "game/flow/shop/ShopManager.h"
#include "tests/game/flow/FlowTest.h"

#include <map>
#include <set>

namespace tests {
namespace {

using game::InventoryManager;
using game::ShopItemCategory;
using game::ShopManager;
using Models::PlayerData;
using ZandrelGames::HollinModule::Hollin;

/// The packaged catalogue, started as the game starts it.
class ShopTest : public FlowTest {
protected:
    void OnLaunch() override {
        FlowTest::OnLaunch();
        Place("Templates/Game/Shop");
        InventoryManager::OldCoinsToHollin();
        Shop().Initialize();
    }

    static ShopManager& Shop() { return *ShopManager::Instance(); }
    // Entry 1 follows the default launcher and is the first one on offer; at() throws if the list
    // has no second entry.
    static ShopManager::Entry FirstLauncherForSale() { return Shop().weaponItemList.at(1); }

    /// A letter for each link: unlocked, next or locked.
    static std::string FirstLinks(const ShopManager::Chain& chain) {
        // An unlocked link counts as 'u' even if it is still marked unlockable. Only the first
        // three links are returned, so longer chains compare with short strings.
        std::string states;
        for (const auto& link : chain) states += link.isUnlocked ? 'u' : link.isUnlockable ? 'n' : '-';
        return states.substr(0, 3);
    }
};

TEST_F(ShopTest, DefaultsAreGrantedOnceAndASelectionKeepsItsValues) {
    EXPECT_EQ(PlayerData::SelectedGun(), "qp-Weapon-Default");
    const auto launcher = std::dynamic_pointer_cast<Models::WeaponItem>(FirstLauncherForSale()->item);
    // The two ammo values must differ, or the check after the relaunch would pass without the
    // launcher's values having been stored.
    ASSERT_NE(launcher->gunAmmo, PlayerData::GunAmmo());
    Shop().SetSelected(ShopItemCategory::Bow, launcher->id);
    Relaunch();

    EXPECT_EQ(PlayerData::SelectedGun(), launcher->id);
    EXPECT_EQ(PlayerData::GunAmmo(), launcher->gunAmmo);
    // The shop has started twice by now, so a quantity of 1 shows that the second start granted
    // nothing more.
    for (const char* id : {"qp-Weapon-Default", "qp-Armor-Default", "qp-Arrow-Default", game::HollinItemIds::NoAds}) {
        EXPECT_EQ(InventoryManager::GetQuantity(id), 1) << id;
    }
}

TEST_F(ShopTest, AnUnknownSelectionIsRepairedWhenRead) {
    PlayerData::SelectedArmor.Set("qp_Armor_Default");

    // This read is what repairs the stored id, so it has to come before the check of
    // SelectedArmor. Coins have no selection, and asking for one gives null.
    EXPECT_EQ(Shop().GetSelectedItem(ShopItemCategory::Armor)->item->id, "qp-Armor-Default");
    EXPECT_EQ(PlayerData::SelectedArmor(), "qp-Armor-Default");
    EXPECT_EQ(Shop().GetSelectedItem(ShopItemCategory::Coin), nullptr);
}

TEST_F(ShopTest, TheAvatarFallsBackToTheDefaultSkinsOwningThemAgain) {
    Hollin::RemoveItem("qp-Arrow-Default", 1);
    // The stored values include an id with underscores that the catalogue lacks, an item of
    // another kind and a real arrow that nothing here has granted. The first round also has to
    // give back the default arrow removed above; the later ones must not add a second.
    for (const char* stored : {"qp_Arrow_Default", "", "qp-Weapon-Default", "qp-Arrow-Fire"}) {
        SCOPED_TRACE(stored);
        PlayerData::SelectedArrow.Set(stored);
        const Asset<Models::ArrowItem> arrow = game::GetSelectedArrow();
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->id, "qp-Arrow-Default");
        EXPECT_EQ(PlayerData::SelectedArrow(), "qp-Arrow-Default");
        EXPECT_EQ(InventoryManager::GetQuantity("qp-Arrow-Default"), 1);
    }
    PlayerData::SelectedArmor.Set("qp-Arrow-Default");
    EXPECT_EQ(game::GetSelectedArmor()->id, "qp-Armor-Default");
    EXPECT_EQ(game::GetSelectedBow()->id, "qp-Weapon-Default");
}

// The launch turns the old 1000 coins into shop currency. After they are spent, another launch
// must leave the balance at 0 instead of converting them again.
TEST_F(ShopTest, TheLegacyBalanceIsNotPaidAgainOnceSpent) {
    EXPECT_EQ(InventoryManager::GetCoin(), 1000);
    InventoryManager::RemoveCoin(1000);
    Relaunch();
    EXPECT_EQ(InventoryManager::GetCoin(), 0);
}

TEST_F(ShopTest, BuyingTakesTheExactPriceAndLeavesGrantingToTheCaller) {
    const ShopManager::Entry entry = FirstLauncherForSale();
    const std::string id = entry->item->id;
    // Brings the balance to one coin below the price: with 1000 coins and a price of 1500 it adds
    // 499. The single coin added later then makes the balance exact, so the purchase must end at
    // 0.
    InventoryManager::AddCoin(entry->cost - InventoryManager::GetCoin() - 1);
    EXPECT_EQ(Shop().BuyItem(id), nullptr);

    InventoryManager::AddCoin(1);
    EXPECT_FALSE(Shop().CanCoverCost(id)) << "it has not been offered yet";
    entry->item->CanBuy = true;
    EXPECT_TRUE(Shop().CanCoverCost(id));
    EXPECT_EQ(Shop().BuyItem(id), entry);
    EXPECT_EQ(InventoryManager::GetCoin(), 0);
    // Paying does not grant the launcher; whoever calls BuyItem has to do that with the returned
    // entry.
    EXPECT_FALSE(ShopManager::IsUnlocked(id));

    // The balance is 0 here, yet the coin pack is bought, and unlike the launcher it is owned as
    // soon as BuyItem returns.
    EXPECT_NE(Shop().BuyItem("qp-Coin-10k"), nullptr);
    EXPECT_TRUE(ShopManager::IsUnlocked("qp-Coin-10k"));
    EXPECT_EQ(Shop().BuyItem("nothing"), nullptr);
}

TEST_F(ShopTest, AWinMovesOneChainOnAndTheLauncherComesFirst) {
    const int level = FirstLauncherForSale()->showLevelId;
    // Gives the second armour the launcher's level, so that one win could move either chain and
    // only their precedence decides.
    Shop().armorItemList.at(1)->showLevelId = level;
    Shop().AdvanceChains(level - 1);
    EXPECT_EQ(FirstLinks(Shop().weaponLockedItemList), "n--");

    Shop().AdvanceChains(level);
    EXPECT_EQ(FirstLinks(Shop().weaponLockedItemList), "un-");
    EXPECT_EQ(FirstLinks(Shop().armorLockedItemList), "n--");
    Relaunch();
    // The first link's unlocked mark is gone after the relaunch because the launcher was never
    // granted, but the offer stays on the second link.
    EXPECT_EQ(FirstLinks(Shop().weaponLockedItemList), "-n-");
}

TEST_F(ShopTest, AProjectileSelectionThatFailsToBeAnnouncedIsLoggedAndStaysStored) {
    // Throws for arrows only, after the selection has been stored, so SetSelected has to catch the
    // error and keep the new value.
    const engine::Subscription refusing =
        ShopManager::ItemSelected().Add([](ShopItemCategory category, const std::string&) {
            if (category == ShopItemCategory::Arrow) throw std::runtime_error("refused");
        });
    EXPECT_NO_THROW(Shop().SetSelected(ShopItemCategory::Arrow, "qp-Arrow-Fire"));
    EXPECT_EQ(PlayerData::SelectedArrow(), "qp-Arrow-Fire");
    // The text must match the logged message letter for letter, its spelling included.
    EXPECT_EQ(CountLogged("Not Selected - Shopt Item Category-Arrow"), 1);
    EXPECT_EQ(TakeErrors(), 0) << "the shop handles it itself";
}

TEST_F(ShopTest, EveryCatalogueIdHasItsNamedConstant) {
    namespace ids = game::HollinItemIds;
    const std::set<std::string> named = {
        ids::QpPlayerCoin,       ids::QpCoin10k,        ids::QpCoin25k,          ids::QpCoin50k,
        ids::QpCoin100k,         ids::QpCoin200k,       ids::QpArrowDefault,     ids::QpArrowExplosive,
        ids::QpArrowFire,        ids::QpArrowPiercing,  ids::QpArrowStealth,     ids::QpArmorDefault,
        ids::QpArmorArctic,      ids::QpArmorAstronaut, ids::QpArmorChampion,    ids::QpArmorDiver,
        ids::QpArmorFirefighter, ids::QpArmorMedic,     ids::QpArmorNomad,       ids::QpArmorRanger,
        ids::QpArmorShadow,      ids::QpWeaponDefault,  ids::QpWeaponBumblebee,  ids::QpWeaponCircuit,
        ids::QpWeaponDragon,     ids::QpWeaponGilded,   ids::QpWeaponGlacier,    ids::QpWeaponJungle,
        ids::QpWeaponMagma,      ids::QpWeaponNebula,   ids::QpWeaponPeppermint, ids::QpWeaponRivet,
        ids::QpWeaponSandstorm,  ids::QpWeaponShark,    ids::QpWeaponTiger,      ids::ChristmasArmor,
        ids::ChristmasBow};
    // Two constants with the same id would collapse into one set entry and lower this count; a new
    // constant has to raise it.
    ASSERT_EQ(named.size(), 37u);
    // The player's coin is put in by hand, as it is a currency and the comparison must not depend
    // on the shop selling it. Comparing whole sets then finds an item without a constant as well
    // as a constant without an item.
    std::set<std::string> catalogue = {ids::QpPlayerCoin};
    for (const ShopManager::Entry& entry : Shop().shopEntries) catalogue.insert(entry->item->id);
    EXPECT_EQ(catalogue, named);
}

TEST_F(ShopTest, AMissingDefaultStopsTheStart) {
    Shop().defaultBowId = "nothing";
    EXPECT_THROW(Shop().Initialize(), std::runtime_error);
}

TEST_F(ShopTest, ALootBoxEquipsItsRewardOnlyTheFirstTime) {
    Models::WeaponLootBox box;
    box.adRewardId = FirstLauncherForSale()->item->id;
    box.CollectWithAd();
    EXPECT_EQ(PlayerData::SelectedGun(), box.adRewardId);
    EXPECT_NE(std::dynamic_pointer_cast<Models::WeaponItem>(InventoryManager::GetItemData(box.adRewardId)), nullptr);

    // Another launcher is selected between the two collections, so that equipping the reward again
    // would show.
    Shop().SetSelected(ShopItemCategory::Bow, "qp-Weapon-Default");
    box.CollectWithAd();
    EXPECT_EQ(PlayerData::SelectedGun(), "qp-Weapon-Default");
}

TEST_F(ShopTest, AnArmourBoxEquipsOnlyAShopItemAndACoinBoxPaysOnce) {
    // The item is granted at the start; without its removal the quantity of 1 below would prove
    // nothing about the box.
    InventoryManager::RemoveItem(game::HollinItemIds::NoAds, 1);
    Models::ArmorLootBox armour;
    armour.adRewardId = game::HollinItemIds::NoAds;
    armour.Collect();
    armour.CollectWithAd();
    EXPECT_EQ(InventoryManager::GetQuantity(game::HollinItemIds::NoAds), 1);
    EXPECT_EQ(PlayerData::SelectedArmor(), "qp-Armor-Default");
    EXPECT_EQ(CountLogged("\"zv-noads-dataitem\" cannot be selected because it is not a shop item!"), 1);

    Models::CoinLootBox coins;
    coins.rewardId = "qp-Coin-10k";
    coins.Collect();
    coins.Collect();
    EXPECT_EQ(InventoryManager::GetQuantity("qp-Coin-10k"), 1);
}

TEST_F(ShopTest, ThePackagedTablesAgree) {
    // What a level pays without bonuses, near enough.
    constexpr int kCoinsPerLevel = 1500;
    // Levels at which launchers and armours come on offer, taken together: if two shared a level,
    // one win could move only one of them. Arrows and entries with no positive level are left out.
    std::set<int> offerLevels;
    // Textures already seen, compared by address and kept apart by category, so an armour and a
    // launcher may share one.
    std::map<ShopItemCategory, std::set<const void*>> looks;
    for (const ShopManager::Entry& entry : Shop().shopEntries) {
        SCOPED_TRACE(entry->item->id);
        EXPECT_NE(Hollin::Config().FindItem(entry->item->id), nullptr);
        EXPECT_EQ(Shop().Find(entry->item->id), entry) << "an id is used twice";
        if (entry->showLevelId > 0 && entry->category != ShopItemCategory::Arrow) {
            EXPECT_TRUE(offerLevels.insert(entry->showLevelId).second) << "a win moves only one chain";
        }
        if (const auto skin = std::dynamic_pointer_cast<Models::SkinItem>(entry->item)) {
            EXPECT_NE(skin->GetTexture(), nullptr);
            EXPECT_TRUE(looks[entry->category].insert(skin->GetTexture().get()).second) << "each skin looks its own";
        }
        EXPECT_LE(entry->cost, 10 * kCoinsPerLevel) << "a price is earned within a few levels";
    }
    int level = 0;
    for (const auto& box : game::LootBoxManager::Instance()->lootBoxes) {
        // The exchange returns the level of the box before and stores this one, so levels must
        // rise strictly and start above 0: 5 passes against 0, then 15 against 5. The messages
        // below therefore name the current box.
        EXPECT_GT(box->rewardedAt, std::exchange(level, box->rewardedAt));
        EXPECT_TRUE(Shop().Find(box->rewardId) && Shop().Find(box->adRewardId)) << level;
        EXPECT_NE(box->rewardId, box->adRewardId);
    }
}

}  // namespace
}  // namespace tests
