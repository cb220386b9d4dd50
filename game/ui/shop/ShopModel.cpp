/*
 * Runs the shop screen: which tab and item are in focus, and what happens when an item is bought,
 * earned by video or tried on. A change of `SelectedPage` builds a new `CurrentState`, whose
 * change in turn selects an owned item or dresses the avatar in one for sale. Purchases and videos
 * work on the item in focus when they complete, then redraw the screen through `Refresh`. The
 * video paths share `Locked`, which turns away a second request until the first has ended.
 */
#include "game/ui/shop/ShopModel.h"

#include "engine/animation/Animator.h"
#include "game/combat/avatar/AvatarSkins.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/shop/InventoryManager.h"
#include "game/ui/map/MapView.h"
#include "game/ui/shop/ShopViewModel.h"
#include "game/ui/shop/StoreScene.h"
#include "game/ui/topbar/TopBarViewModel.h"
#include "sdk/ads/Orvex.h"

namespace Models {
namespace {

using game::ShopManager;
using ZandrelGames::OrvexModule::Orvex;

// Only for callers that run while the screen exists; `Initialize` and `AnimateShop` allow for its
// absence and ask `UIModule` themselves.
ViewModels::ShopViewModel& Screen() {
    return *UIModule::Get<ViewModels::ShopViewModel>();
}

ShopManager& Shop() {
    return *ShopManager::Instance();
}

ShopManager::Entries EntriesOf(game::ShopItemCategory category) {
    return Shop().Search([category](const ShopItemModel& entry) { return entry.category == category; });
}

std::string IdOf(const ShopManager::Entry& entry) {
    return entry && entry->item ? entry->item->id : std::string();
}

/// The page of a tab, in focus on its selection, or on its first entry.
ShopModel::ShopPageState PageOf(game::ShopItemCategory category) {
    ShopManager::Entries items = EntriesOf(category);
    ShopManager::Entry selected = Shop().GetSelectedItem(category);
    if (!selected && !items.empty()) selected = items.front();
    // The id comes from `selected`, which is its own handle on the entry, so moving the list out
    // first does not disturb it.
    return {std::move(items), IdOf(selected)};
}

}  // namespace

bool ShopModel::CanUnlock() const {
    return Shop().CanCoverCost(CurrentState.Value().selectedItemId);
}

void ShopModel::SubscribeOnce() {
    // `exchange` returns the earlier value, so only the first call passes. `Dispose` leaves these
    // subscriptions in place, and a second set would handle each change twice.
    if (std::exchange(m_subscribed, true)) return;
    // Filled before the handlers are attached, so the opening page is not taken for a change.
    CurrentState.SetValue(PageOf(SelectedPage.Value()));
    m_own += SelectedPage.Subscribe([this](bool init, Category page) { OnPageChanged(init, page); });
    m_own += CurrentState.Subscribe([this](bool init, const ShopPageState& state) { OnFocusChanged(init, state); });
}

void ShopModel::Initialize() {
    SubscribeOnce();
    CanWatchAds.SetValue(Orvex::RewardedVideo().IsLoaded());
    if (const auto screen = UIModule::Get<ViewModels::ShopViewModel>()) {
        screen->View().unlockRewardButton->SetInteractable(false);
    }
}

void ShopModel::Dispose() {
    CanWatchAds.SetValue(false);
    // A video that loads after closing must not reach for the screen.
    m_nextVideo.Cancel();
    game::GunHandle::ReInitialize(true, true, false);
}

void ShopModel::OnPageChanged(bool init, Category page) {
    if (!init) CurrentState.SetValue(PageOf(page));
}

void ShopModel::OnFocusChanged(bool init, const ShopPageState& state) {
    if (init) return;
    const std::string& id = state.selectedItemId;
    // An owned item becomes the selection. Anything below is a try-on: the avatar is dressed, but
    // the shop's selection stays as it was.
    if (ShopManager::IsUnlocked(id)) return Shop().SetSelected(SelectedPage.Value(), id);
    const Asset<ItemData> item = Shop().GetSelectedPreview(id);
    if (!item || !item->CanBuy) return;
    game::PlayerController& avatar = *game::PlayerController::Instance();
    switch (SelectedPage.Value()) {
        case Category::Arrow:
            game::Dress(avatar.playerRocketSkin, std::dynamic_pointer_cast<SkinItem>(item));
            return AnimateShop("BowTrigger", "ShopAnimBow");
        case Category::Armor:
            game::Dress(avatar.playerArmorSkin, std::dynamic_pointer_cast<SkinItem>(item));
            return AnimateShop("ArmorTrigger", "ShopAnimArmor");
        case Category::Bow:
            game::Dress(avatar.playerWeaponSkin, std::dynamic_pointer_cast<SkinItem>(item));
            return AnimateShop("BowTrigger", "ShopAnimBow");
        case Category::Coin: return;
    }
}

// Buys whatever is in focus. On the `Coin` tab ownership is no bar, so that the same entry can be
// bought again.
void ShopModel::UnlockItem(const std::string& /*itemID*/) {
    // A second tap before the buttons change must not pay again for what is owned now.
    if (IsUnlocked() && SelectedPage.Value() != Category::Coin) return;
    const ShopManager::Entry entry = Shop().BuyItem(CurrentState.Value().selectedItemId);
    if (!entry) return;
    game::InventoryManager::AddItemIfNotExist(entry->item->id);
    Shop().SetSelected(entry->category, entry->item->id);
    ItemUnlockedAndSelected.Raise();
    // The focus is the same as before, so nothing is sent through `CurrentState` and the screen
    // has to be redrawn here.
    Refresh();
    game::GunHandle::ReInitialize(true, false, false);
}

void ShopModel::UnlockItemWithAd() {
    if (Locked.Value()) return;
    // Set before the video is asked for and cleared by either callback; a path that left it set
    // would block both video methods.
    Locked.SetValue(true);
    ViewModels::ShopViewModel& screen = Screen();
    Managers::GameManager::ShowRewardedVideo(engine::WhileAlive(screen, [this] { OnVideoWatched(); }),
                                             engine::WhileAlive(screen, [this] { OnVideoFailed(); }),
                                             "ShopBuyItemWithRewardShow");
    // Drops the subscription of an earlier request, so that at most one waits for the next load.
    m_nextVideo.Cancel();
    m_nextVideo = Orvex::RewardedVideo().Loaded.Add(engine::WhileAlive(screen, [this] { OnNextVideoLoaded(); }));
}

void ShopModel::OnVideoWatched() {
    const ShopManager::Entry entry = Shop().Find(CurrentState.Value().selectedItemId);
    if (entry) {
        // A reference into the shop's entry, so the count is still there for the next video.
        ShopItemModel& counted = *entry;
        if (counted.rewardAdCount < entry->item->rewardValue) {
            CanWatchAds.SetValue(Orvex::RewardedVideo().IsLoaded());
            ++counted.rewardAdCount;
        }
        // Tested after the count went up, so the last video unlocks at once: with a `rewardValue`
        // of 3, the third raises 2 to 3 and passes.
        if (counted.rewardAdCount >= entry->item->rewardValue) {
            const std::string& id = entry->item->id;
            if (!ShopManager::IsUnlocked(id)) ShopManager::UnlockItem(id);
            Shop().SetSelected(SelectedPage.Value(), id);
            ItemUnlockedAndSelected.Raise();
        }
    }
    Locked.SetValue(false);
    Refresh();
    // The video is used up; `OnNextVideoLoaded` puts the button within reach again.
    Screen().View().unlockRewardButton->SetInteractable(false);
}

void ShopModel::OnVideoFailed() {
    Screen().View().unlockRewardButton->SetInteractable(false);
    Locked.SetValue(false);
}

void ShopModel::OnNextVideoLoaded() {
    m_nextVideo.Cancel();
    Views::CustomButtonElement& button = *Screen().View().unlockRewardButton;
    // The focus may have moved to an owned item while the video loaded, and that one needs no
    // button.
    button.Object().SetActive(!IsUnlocked());
    button.SetInteractable(true);
    Screen().UpdateSelectedItem(true, CurrentState.Value().selectedItemId);
}

void ShopModel::Refresh() {
    Screen().UpdateItemList(true, CurrentState.Value().items);
    Screen().UpdateSelectedItem(true, CurrentState.Value().selectedItemId);
}

void ShopModel::UnlockLockItemWithAd() {
    // The same flag as in `UnlockItemWithAd`: a request pending in either method turns away a new
    // one in both.
    if (Locked.Value()) return;
    Locked.SetValue(true);
    const auto watched = [this] {
        if (const ShopManager::Entry entry = Shop().Find(CurrentState.Value().selectedItemId)) {
            switch (entry->category) {
                case Category::Bow: UnlockItemAfterWatch(*entry, Shop().weaponLockedItemList); break;
                case Category::Armor: UnlockItemAfterWatch(*entry, Shop().armorLockedItemList); break;
                case Category::Arrow: UnlockItemAfterWatch(*entry, Shop().arrowLockedItemList); break;
                case Category::Coin: break;
            }
        }
        Refresh();
        Locked.SetValue(false);
    };
    Managers::GameManager::ShowRewardedVideo(engine::WhileAlive(Screen(), watched),
                                             engine::WhileAlive(Screen(), [this] { Locked.SetValue(false); }),
                                             "ShopUnlockItemWithRewardShow");
}

void ShopModel::UnlockItemAfterWatch(const ShopItemModel& selectedItem, const ShopManager::Chain& itemList) {
    const std::string id = selectedItem.item ? selectedItem.item->id : std::string();
    engine::Log::Info("GET SELECT before " + id);
    const auto link = std::ranges::find(itemList, id, &LockShopItemwAdsModel::itemId);
    if (link != itemList.end()) engine::Log::Info("ITEM LOCK SELECT " + link->itemId);
}

// Passes the chain on from a finished link to the one after it. With an `unlockAdCount` of 2 on
// the finished link, the next becomes unlockable with 3; after the last link nothing opens.
void ShopModel::NextlockedItem(LockShopItemwAdsModel* lockitem, ShopManager::Chain& itemList) {
    if (!lockitem) return;
    lockitem->isUnlockable = false;
    lockitem->isUnlocked = true;
    const auto namesake = std::ranges::find(itemList, lockitem->itemId, &LockShopItemwAdsModel::itemId);
    // An id outside the list leads to the first link; an empty list stops at the check below.
    const auto next = namesake == itemList.end() ? itemList.begin() : std::next(namesake);
    if (next == itemList.end()) return;
    next->isUnlockable = true;
    next->unlockAdCount = lockitem->unlockAdCount + 1;
}

void ShopModel::Close() {
    ViewModels::ShopViewModel& screen = Screen();
    // Comes before any change, so a refused close leaves the shop running.
    if (!screen.View().CanClose()) return;
    Orvex::Banner().Show();
    game::PlayerController::Instance()->InitializePlayer();
    Dispose();
    screen.Close([this] {
        ViewModels::TopBar().Model().ShowMoney.SetValue(false);
        // Taken out before the call, so that it runs once and may itself set the action for a
        // later closing.
        if (const Action done = std::exchange(customCloseAction, {})) done();
    });
    Managers::UIManager& manager = *Managers::UIManager::Instance();
    if (manager._mapView && manager._mapView->mapState) manager._mapView->Object().SetActive(true);
    if (Managers::GameManager::Instance()->firstSession) manager.ShowStartMenuPopup();
}

void ShopModel::AnimateShop(const std::string& trigger, const std::string& /*animationName*/) {
    const auto screen = UIModule::Get<ViewModels::ShopViewModel>();
    if (!screen || !screen->View().storeSCharacterAnimator) return;
    engine::Animator& animator = *screen->View().storeSCharacterAnimator;
    // A trigger is set only from the idle state; focusing further items while an animation plays
    // dresses the avatar without starting another.
    if (animator.CurrentState().IsName("Idle")) animator.SetTrigger(trigger);
}

// Each camera follows its own flag; nothing here keeps two from being on together.
void ShopModel::ArrangeStoreCam(bool camPlayer, bool camArrow, bool camBow, bool camChest) {
    const auto store = Views::StoreScene::Instance();
    if (!store) return;
    store->PlayerVirtualCam()->SetActive(camPlayer);
    store->ArrowHolderVirtualCam()->SetActive(camArrow);
    store->BowVirtualCam()->SetActive(camBow);
    store->ChestVirtualCam()->SetActive(camChest);
}

}  // namespace Models
