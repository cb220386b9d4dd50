#pragma once

#include "engine/Engine.h"
#include "game/flow/shop/ShopManager.h"
#include "sdk/foundation/framework/Subject.h"

namespace Models {

/// The shop's tab, the entry in focus and the sales behind its buttons. Browsing to an owned item selects it; browsing
/// to one that is offered but not owned dresses the avatar in it until the shop closes.
class ShopModel {
public:
    using Category = game::ShopItemCategory;

    /// The entries of the shown tab, and the one in focus.
    struct ShopPageState {
        game::ShopManager::Entries items;
        std::string selectedItemId;

        /// Equal pages hold the same catalogue entries, in focus on the same one. Entries are shared, so only the same
        /// tab gives the same entries: a page of another tab notifies, unless both tabs are empty and show nothing.
        bool operator==(const ShopPageState& other) const {
            return items == other.items && selectedItemId == other.selectedItemId;
        }
    };

    /// After an item has been bought or unlocked by videos, and selected.
    Event<> ItemUnlockedAndSelected;
    /// Runs once when the shop has closed.
    Action customCloseAction;
    Subject<Category> SelectedPage{Category::Armor};
    Subject<ShopPageState> CurrentState{ShopPageState{}};
    Subject<bool> CanWatchAds{false};
    /// From a video request until it ends.
    Subject<bool> Locked{false};

    ShopModel() = default;
    ShopModel(const ShopModel&) = delete;
    ShopModel& operator=(const ShopModel&) = delete;

    bool IsUnlocked() const { return game::ShopManager::IsUnlocked(CurrentState.Value().selectedItemId); }
    bool CanUnlock() const;

    /// Before each opening.
    void Initialize();
    void OnRewardedVideoStatusChanged(bool isReady) { CanWatchAds.SetValue(isReady); }
    void Dispose();

    void BuyButton() { UnlockItem({}); }
    /// Buys the entry in focus with coins.
    void UnlockItem(const std::string& itemID);
    /// Counts one watched video towards the entry in focus, and unlocks it at the last.
    void UnlockItemWithAd();
    void UnlockLockItemWithAd();
    /// Only reports the link of the chain that the entry stands for.
    static void UnlockItemAfterWatch(const ShopItemModel& selectedItem, const game::ShopManager::Chain& itemList);
    /// Marks that link unlocked and offers the one after its namesake in the chain, for one video more; with no
    /// namesake, the chain's first link is offered.
    static void NextlockedItem(LockShopItemwAdsModel* lockitem, game::ShopManager::Chain& itemList);
    void Close();

    /// Plays that gesture of the store character when it stands idle.
    static void AnimateShop(const std::string& trigger, const std::string& animationName);
    static void ArrangeStoreCam(bool camPlayer, bool camArrow, bool camBow, bool camChest);

private:
    void SubscribeOnce();
    void OnPageChanged(bool init, Category page);
    void OnFocusChanged(bool init, const ShopPageState& state);
    void OnVideoWatched();
    void OnVideoFailed();
    void OnNextVideoLoaded();
    void Refresh();

    bool m_subscribed = false;
    engine::Subscriptions m_own;
    /// The one wait for the next video, however many were watched.
    engine::Subscription m_nextVideo;
};

}  // namespace Models
