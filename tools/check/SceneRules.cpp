/*
 * Holds the tables of the game scene to rules that span several entries or several managers, and
 * the screens of any tree to their registry. CheckGameScene takes the first manager of each type
 * and hands it to the check for its table; the loot boxes also need the shop, whose catalogue
 * their rewards are looked up in. CheckScreens stands apart from these: it asks nothing of a tree
 * without a UIModule, so it can run on every file.
 */
#include "game/enemies/cameras/CameraManager.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/progress/LootBoxManager.h"
#include "game/flow/shop/HollinItemIds.h"
#include "game/flow/shop/ShopManager.h"
#include "game/ui/framework/UIModule.h"
#include "tools/check/Rules.h"

#include <set>

namespace check {
namespace {

using game::ShopItemCategory;

void CheckLevelLists(const Managers::LevelManager& levels, Report& report) {
    // The set drops repeats, so a smaller size betrays them: One, Two, One gives 2 against 3.
    const std::set<std::string> main(levels.levelNameList.begin(), levels.levelNameList.end());
    report.Require(main.size() == levels.levelNameList.size(), "lists a level twice in levelNameList");
    for (const std::string& name : levels.levelNameList) {
        report.Require(engine::Assets::Locate("Levels/" + name + ".json").has_value(),
                       "lists the missing level " + name);
    }
    for (const std::string& name : levels.loopedLevelNameList) {
        report.Require(main.contains(name), "loops " + name + ", which levelNameList does not hold");
    }
    for (const std::string& path : engine::Assets::List("Levels")) {
        // Cuts off the folder, so "Levels/One" becomes "One", the form that the lists use. With
        // the loop over levelNameList above, folder and list must match in both directions.
        const std::string name = path.substr(path.find('/') + 1);
        report.Require(main.contains(name), "never plays " + path + ": levelNameList does not hold it");
    }
}

void CheckCameras(const game::CameraManager& director, Report& report) {
    using enum game::CameraManager::GameState;
    for (const auto state : {PlayerFPS, PlayerCover, PlayerTPS, PlayerDie, BulletFollow1, BulletFollow2, EnemyDie,
                             BazookaHitCam, PlayerBigEnemyPos}) {
        const auto* record = director.FindRecord(state);
        report.Require(record && record->camera, Format("has no camera for {0}", state));
        // A missing record passes here, as the rule above already reports it. A record that does
        // not slow enemies may have any divider.
        report.Require(!record || !record->doSlowEnemy || record->moveSpeedDivider == 10,
                       Format("{0} slows enemies by another divider than 10", state));
    }
}

void CheckCatalogue(const game::ShopManager& shop, Report& report) {
    std::set<int> unlockLevels;
    for (const game::ShopManager::Entry& entry : shop.shopEntries) {
        const std::string& name = entry->item->AssetPath();
        const bool isChained = entry->category == ShopItemCategory::Bow || entry->category == ShopItemCategory::Armor;
        // Bow and Armor share one set, so a bow and an armor that both have 5 clash just as two
        // bows would. Entries at 0 stay out of it, and any number of them may have that value.
        if (isChained && entry->showLevelId > 0) {
            report.Require(unlockLevels.insert(entry->showLevelId).second, name + " shares its showLevelId");
        }
        report.Require(entry->category != ShopItemCategory::Coin || entry->showLevelId == 0,
                       name + " needs showLevelId 0");
    }
}

void CheckLootBoxes(const game::LootBoxManager& boxes, const game::ShopManager& shop, Report& report) {
    int previous = 0;
    for (const Asset<Models::LootBoxData>& box : boxes.lootBoxes) {
        const std::string name = Format("the loot box of level {0}", box->rewardedAt);
        // Each value must be greater than the one before, and the first greater than 0. With 3, 7,
        // 7 the third box is reported. The exchange stores the value even then, so the next box is
        // compared with its direct neighbour.
        report.Require(box->rewardedAt > std::exchange(previous, box->rewardedAt), name + " is out of order");
        // The reward must be found in the shop and must differ from the box's own.
        report.Require(shop.Find(box->adRewardId) && box->adRewardId != box->rewardId,
                       name + " needs another catalogue entry as adRewardId");
        report.Require(box->rewardId != game::HollinItemIds::QpPlayerCoin, name + " holds the currency");
    }
}

}  // namespace

void CheckScreens(SceneObject& root, Report& report) {
    for (const Ref<UIModule> registry : AllUnder<UIModule>(root)) {
        for (const auto screen : AllUnder<Vessmer::Core::ViewModelBase>(root)) {
            if (std::ranges::count(registry->viewModels, screen) > 0) continue;
            const std::string& base = registry->Object().Path();
            const std::string& own = screen->Object().Path();
            // Gives the path as seen from the registry: below "UI/Root", the screen "UI/Root/Shop"
            // becomes "Shop". The slash in the test keeps "UI/RootTwo" from passing as a child. A
            // screen elsewhere keeps its full path.
            const std::string path = own.starts_with(base + "/") ? own.substr(base.size() + 1) : own;
            report.Require(false, screen->Object(),
                           Format("has a {0}, which the UIModule's viewModels do not list: add \"{1}\" to them",
                                  screen->Type().name, path));
        }
    }
}

void CheckGameScene(SceneObject& scene, Report& report) {
    // at(0) throws if the scene lacks the manager. CheckEverything turns that into a fault of the
    // scene, and the checks after it do not run.
    const game::ShopManager& shop = *AllUnder<game::ShopManager>(scene).at(0);
    CheckLevelLists(*AllUnder<Managers::LevelManager>(scene).at(0), report);
    CheckCameras(*AllUnder<game::CameraManager>(scene).at(0), report);
    CheckCatalogue(shop, report);
    CheckLootBoxes(*AllUnder<game::LootBoxManager>(scene).at(0), shop, report);
    CheckMusic(*AllUnder<game::AudioManager>(scene).at(0), report);
}

}  // namespace check
