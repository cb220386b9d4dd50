/*
 * Connects the shop's model to its screen and to the 3D store. Bind subscribes to the model and
 * the buttons, hides the game's own panels and dresses the store character; Unbind brings the
 * game's view back. A new page state flows through OnPageRefresh, which redraws the cells, then
 * the focused entry, and scrolls the carousel to it. When the carousel settles,
 * OnSelectionChangeEnd either finishes that scroll or, after a swipe, writes the new focus to the
 * model, which starts the same path again. The flag internalPageChange tells the two apart and
 * keeps them from looping.
 */
#include "game/ui/shop/ShopViewModel.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/combat/avatar/AvatarSkins.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/feedback/LocalizationManager.h"
#include "game/flow/feedback/VibrationManager.h"
#include "game/flow/hud/DistanceGUIManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/ui/map/MapView.h"
#include "game/ui/shop/StoreScene.h"
#include "sdk/ads/Orvex.h"

#include <sstream>

namespace ViewModels {
namespace {

using Category = game::ShopItemCategory;
using game::LocalizationManager;
using game::ShopManager;
using Models::ShopItemModel;
using Models::ShopModel;

constexpr Color kDimmedThumbnail{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Vec2 kCellPicture{250, 250};
constexpr engine::Vec2 kFocusedPicture{320, 320};
// The damage slider shows this value for every projectile, whichever one is in focus.
constexpr float kProjectileDamage = 70;
// A refused tap shakes the price and the button side to side, and the price swells once, in plain sight.
constexpr float kRefusalShake = 36;
constexpr int kRefusalSwings = 6;
constexpr float kRefusalSwell = 0.3f;
constexpr float kRefusalSeconds = 0.6f;

// The instance is dereferenced unchecked, so the ShopManager must exist before the shop is bound.
ShopManager& Shop() {
    return *ShopManager::Instance();
}

// With showLevelId 5, an entry is reached once level 5 is won, while at level 4 it counts only if
// it is already unlocked. An owned item is thus never shown as locked, whatever its level.
bool IsReached(const ShopItemModel& entry) {
    return Managers::GameManager::LastCompletedLevel() >= entry.showLevelId || ShopManager::IsUnlocked(entry.item->id);
}

/// An entry is offered once that many levels are won, so from the next level on, as the top bar numbers them.
int LevelOffering(const ShopItemModel& entry) {
    // An entry with showLevelId 5 reads "Level 6".
    return entry.showLevelId + 1;
}

// The result points into the ShopManager's own list, not to a copy. Coin packs have no chain, so
// callers must check for null.
const ShopManager::Chain* ChainOf(Category category) {
    switch (category) {
        case Category::Armor: return &Shop().armorLockedItemList;
        case Category::Arrow: return &Shop().arrowLockedItemList;
        case Category::Bow: return &Shop().weaponLockedItemList;
        case Category::Coin: return nullptr;
    }
    // An enum can hold a value outside its enumerators, and that path needs a result too.
    return nullptr;
}

/// "+" and the gap between the two, or a blank when there is none.
std::string Difference(float a, float b) {
    // A stream writes a float without trailing zeros, and the comparison below relies on it: 2
    // against 2 gives "0" and so a blank, while 1.5 against 1 gives "+0.5". std::to_string would
    // give "0.000000" and never match.
    std::ostringstream text;
    text << std::abs(a - b);
    const std::string number = text.str();
    return number == "0" ? " " : "+" + number;
}

// Switches the panel around the text rather than the text itself, so whatever else sits in that
// panel goes with it.
void Show(const Ref<engine::Text>& text, bool state) {
    text->Object().Parent()->SetActive(state);
}

template <class Skin>
Asset<Models::SkinItem> AsSkin(const Asset<Models::ItemData>& item) {
    // An item of another type gives an empty Asset, which is what game::Dress then receives.
    return std::dynamic_pointer_cast<Skin>(item);
}

}  // namespace

void ShopViewModel::Describe(engine::Fields<ShopViewModel>& fields) {
    fields.Extends<ViewModelBase>();
    fields.Add("shopEntryElementTemplate", &ShopViewModel::shopEntryElementTemplate);
    fields.Add("pageIndicatorElementTemplate", &ShopViewModel::pageIndicatorElementTemplate);
    fields.Add("positiveFeedbackColor", &ShopViewModel::positiveFeedbackColor);
    fields.Add("negativeFeedbackColor", &ShopViewModel::negativeFeedbackColor);
    fields.Add("inGameMoneyTexture", &ShopViewModel::inGameMoneyTexture);
    // May stay unset; Bind and Unbind check it before use.
    fields.Add("playerCameras", &ShopViewModel::playerCameras);
}

// Does nothing when the view already has a store scene or when no store exists yet, so it can run
// at each Bind. The references are copied as a group, and Bind calls it first because the steps
// after it use them.
void ShopViewModel::FindStore() {
    Views::ShopView& view = View();
    const auto store = Views::StoreScene::Instance();
    if (view.storeScene || !store) return;
    view.storeScene = store->Object();
    view.storeSCharacterAnimator = store->characterAnimator;
    view.playerWeaponSkin = store->weaponSkin;
    view.playerRocketSkin = store->rocketSkin;
    view.playerArmorSkin = store->armorSkin;
}

void ShopViewModel::Bind() {
    FindStore();
    Views::ShopView& view = View();
    ShopModel& model = Model();
    m_bindings += model.Locked.Subscribe([this](bool, bool locked) { View().ToggleScreenBlocker(locked); });
    m_bindings += model.SelectedPage.Subscribe([this](bool, Category page) { HighlightTab(page); });
    m_bindings += model.CurrentState.Subscribe(this, &ShopViewModel::OnPageRefresh);
    m_bindings += view.scrollSnap->SelectionChangeEnded().Add(this, &ShopViewModel::OnSelectionChangeEnd);
    m_bindings += view.buyButton->onClick.Add([&model] { model.BuyButton(); });
    m_bindings += view.unlockRewardButton->onClick.Add([&model] { model.UnlockItemWithAd(); });
    m_bindings += view.buyButton->onRefused.Add([this] { RefuseTap(View().buyButton->Object()); });
    m_bindings += view.unlockRewardButton->onRefused.Add([this] { RefuseTap(View().unlockRewardButton->Object()); });
    m_bindings += view.topCloseButton->OnClick().Add([&model] { model.Close(); });
    if (view.gameCamera) view.gameCamera->SetActive(false);
    if (view.storeScene) view.storeScene->SetActive(true);
    m_bindings += Views::ShopCategoryButton::TabSelected().Add(this, &ShopViewModel::OnCategorySelected);
    // A purchase can leave the entries and the focus as they were, and an equal page state does
    // not notify. Without this event the price and the buttons would stay as they were before the
    // purchase.
    m_bindings += model.ItemUnlockedAndSelected.Add(
        [this] { UpdateSelectedItem(false, Model().CurrentState.Value().selectedItemId); });
    game::AudioManager::Instance()->Register(view.contentRoot->GetComponent<engine::AudioSource>());
    if (const auto feedback = game::DistanceGUIManager::distanceGUI()) {
        // Read before the panel is hidden on the next line, or Unbind would only ever learn that
        // it was hidden.
        m_targetPanelWasShown = feedback->targetPanel->IsActiveSelf();
        feedback->targetPanel->SetActive(false);
        if (feedback->DistancePanel->IsActive()) feedback->DistancePanel->SetActive(false);
    }
    Models::PlayerData::DidShopOpen.Set(true);
    Managers::UIManager::Instance()->InGamePanel->SetActive(false);
    ShopModel::ArrangeStoreCam(true, false, false, false);
    if (playerCameras) playerCameras->SetActive(false);
    // The selected items go on first and the focused entry over them. In the other order the
    // selection would cover the item being tried on.
    DressStoreCharacter();
    TryOnFocusedEntry();
}

void ShopViewModel::Unbind() {
    Views::ShopView& view = View();
    if (view.gameCamera) view.gameCamera->SetActive(true);
    if (view.storeScene) view.storeScene->SetActive(false);
    game::AudioManager::Instance()->Unregister(view.contentRoot->GetComponent<engine::AudioSource>());
    // The target card shows only what a level put on it; the shop gives back what it hid, and no empty card.
    if (const auto feedback = game::DistanceGUIManager::distanceGUI()) {
        // The exchange also resets the memory, so a state from one opening is not carried over to
        // a later one.
        feedback->targetPanel->SetActive(std::exchange(m_targetPanelWasShown, false));
    }
    Managers::UIManager& manager = *Managers::UIManager::Instance();
    // The in-game panel stays hidden while the map is open and comes back otherwise, also when
    // there is no map view at all.
    manager.InGamePanel->SetActive(!(manager._mapView && manager._mapView->Object().IsActive()));
    if (playerCameras) playerCameras->SetActive(true);
}

// The tabs are set without notifying, so that a highlight which follows the model does not come
// back through TabSelected as if the player had chosen the tab.
void ShopViewModel::HighlightTab(Category page) {
    for (const Ref<Views::ShopCategoryButton> tab : View().Tabs()) tab->SetSelectedWithoutNotify(tab->Page() == page);
    // The pack's label belongs to the chest, which only the coin tab shows.
    if (const auto store = Views::StoreScene::Instance()) store->coinAmount->Object().SetActive(page == Category::Coin);
}

void ShopViewModel::OnCategorySelected(Category category) {
    Model().SelectedPage.SetValue(category);
    // The model takes the new page even while the content is hidden; only the character's gesture
    // and the store camera need a visible screen.
    if (!View().contentRoot->IsActive()) return;
    switch (category) {
        // Projectiles and launchers share one gesture and one camera.
        case Category::Arrow:
        case Category::Bow:
            ShopModel::AnimateShop("BowTrigger", "ShopAnimBow");
            return ShopModel::ArrangeStoreCam(false, false, true, false);
        case Category::Armor:
            ShopModel::AnimateShop("ArmorTrigger", "ShopAnimArmor");
            return ShopModel::ArrangeStoreCam(true, false, false, false);
        case Category::Coin: return ShopModel::ArrangeStoreCam(false, false, false, true);
    }
}

// The order matters: UpdateItemList draws every cell dimmed and small and refreshes CanBuy, then
// UpdateSelectedItem brightens and enlarges the one in focus. Swapped, the focused cell would be
// dimmed again.
void ShopViewModel::OnPageRefresh(bool init, const ShopModel::ShopPageState& state) {
    game::AudioManager& audio = *game::AudioManager::Instance();
    if (const auto clips = audio.ObjectTypeSoundSelect(game::ButtonType::ScrollButton); !clips.empty()) {
        audio.ButtonClick(clips.front());
    }
    UpdateItemList(false, state.items);
    UpdateSelectedItem(init, state.selectedItemId);
    ActivateSelectedArrow(state.selectedItemId);
}

// Draws a cell as not in focus. For a reached entry it also writes to the shared catalogue entry:
// CanBuy lets ItemStatsData show the price instead of the level, and showLevelId 0 drops the level
// condition from later checks.
void ShopViewModel::ShowEntry(Views::ShopItemElement& cell, const Asset<ShopItemModel>& entry) {
    if (IsReached(*entry)) {
        cell.Set(entry);
        entry->item->CanBuy = true;
        entry->showLevelId = 0;
    } else if (const ShopManager::Chain* chain = ChainOf(entry->category)) {
        const auto link = std::ranges::find(*chain, entry->item->id, &Models::LockShopItemwAdsModel::itemId);
        // The cell receives a pointer into the ShopManager's chain, or null when the chain has no
        // link with this item's id.
        cell.SetLock(link == chain->end() ? nullptr : &*link);
    }
    cell.thumbnail->SetColor(kDimmedThumbnail);
    cell.thumbnail->Object().GetComponent<engine::RectTransform>()->SetSizeDelta(kCellPicture);
}

// A carousel page, a cell and a dot are added together, so one index means the same entry in the
// carousel, in elements and in indicators.
void ShopViewModel::AddCell() {
    Views::ShopView& view = View();
    SceneObject& cell = engine::Instantiate(shopEntryElementTemplate, view.elementsRoot);
    view.scrollSnap->AddPage(cell);
    elements.push_back(cell.GetComponent<Views::ShopItemElement>());
    SceneObject& dot = engine::Instantiate(pageIndicatorElementTemplate, view.indicatorRoot);
    indicators.push_back(dot.GetComponent<Views::PageIndicatorElement>());
}

// Needs at least one cell. The page index comes from the size before the pop, and the carousel
// lets go of the page before its object is destroyed. Taking the last cell leaves the other
// indices unchanged.
void ShopViewModel::RemoveLastCell() {
    View().scrollSnap->RemovePage(static_cast<int>(elements.size()) - 1);
    engine::Destroy(elements.back()->Object());
    engine::Destroy(indicators.back()->Object());
    elements.pop_back();
    indicators.pop_back();
}

// Cells are reused between tabs. Going from five entries to three removes two cells and redraws
// the other three.
void ShopViewModel::UpdateItemList(bool /*init*/, const Entries& itemEntries) {
    const std::size_t count = itemEntries.size();
    while (elements.size() < count) AddCell();
    while (elements.size() > count) RemoveLastCell();
    for (std::size_t i = 0; i < count; ++i) {
        elements[i]->Object().SetActive(true);
        indicators[i]->Object().SetActive(true);
        ShowEntry(*elements[i], itemEntries[i]);
    }
}

// Ownership and affordability come from the model's focus, not from itemId, so callers must pass
// the id that the model has in focus. The button states set at the top are a first pass, which
// ShowPrice may change further down.
void ShopViewModel::UpdateSelectedItem(bool init, const std::string& itemId) {
    Views::ShopView& view = View();
    const ShopModel& model = Model();
    const bool owned = model.IsUnlocked();
    const bool affordable = model.CanUnlock();
    view.buyButton->SetInteractable(affordable);
    view.buyButton->Object().SetActive(!owned);
    view.moneyImageDisplay->Object().SetActive(affordable);
    view.unlockRewardButton->SetInteractable(ZandrelGames::OrvexModule::Orvex::RewardedVideo().IsLoaded());
    view.unlockRewardButton->Object().SetActive(!owned);
    const ShopManager::Entry entry = Shop().Find(itemId);
    // An id without a catalogue entry, as on an empty page, leaves the title, the price and the
    // dots untouched.
    if (!entry) return;
    view.itemNameNewText->SetText(entry->item->title);

    const Entries& items = model.CurrentState.Value().items;
    for (std::size_t i = 0; i < items.size() && i < elements.size(); ++i) {
        const bool focused = items[i]->item->id == itemId;
        indicators[i]->SetState(focused);
        if (!focused) continue;
        elements[i]->thumbnail->SetColor(engine::kWhite);
        elements[i]->thumbnail->Object().GetComponent<engine::RectTransform>()->SetSizeDelta(kFocusedPicture);
        // Set before the scroll starts, because OnSelectionChangeEnd reads and clears it to tell
        // this scroll from a swipe. With init it stays false, so the settling carousel takes the
        // swipe path and writes the focus to the model.
        internalPageChange = !init;
        view.scrollSnap->ChangePage(static_cast<int>(i));
    }

    // An owned item returns before ShowPrice, which would bring back a price and, for an adItem,
    // the video button. Coin packs go on to ShowPrice even when owned, since their label and chest
    // are filled there.
    if (owned && entry->category != Category::Coin) {
        view.moneyImageDisplay->Object().SetActive(false);
        view.moneyTextDisplay->SetColor(positiveFeedbackColor);
        view.moneyTextDisplay->SetText(LocalizationManager::GetLocalizationString("Selected"));
        view.unlockRewardButton->Object().SetActive(false);
        game::PlayerController::Instance()->InitializePlayer();
        DressStoreCharacter();
        return;
    }
    ShowPrice(*entry);
    // Must follow ShowPrice, which turns the video button on for an adItem. With showLevelId 5,
    // the button is hidden while the last completed level is 4 and stays once it is 5.
    if (Managers::GameManager::LastCompletedLevel() < entry->showLevelId) {
        view.unlockRewardButton->Object().SetActive(false);
    }
    // Comes last, as the place depends on whether the video button is still on.
    PlaceBuyButton();
}

// Centres the buy button when it stands alone and puts it back beside the video button otherwise.
// A shake under way is completed first, or its offset would be read as the button's place.
void ShopViewModel::PlaceBuyButton() {
    engine::Tweens::Complete(View().buyButton->Object());
    engine::RectTransform& place = engine::RectTransform::Of(View().buyButton->Object());
    // Kept from the first call only, since later calls may have moved the button to 0. If the
    // layout has it at -150, it goes to -150 when paired and to 0 when alone.
    if (!m_pairedBuyButtonX) m_pairedBuyButtonX = place.AnchoredPosition().x;
    const bool paired = View().unlockRewardButton->Object().IsActiveSelf();
    place.SetAnchoredPosition({paired ? *m_pairedBuyButtonX : 0, place.AnchoredPosition().y});
}

// A freeItem can be taken whatever the coins, an adItem offers coins or a video, and a gameItem
// takes coins only. Each case sets the video button itself, overriding what UpdateSelectedItem
// chose.
void ShopViewModel::ShowPrice(const ShopItemModel& entry) {
    Views::ShopView& view = View();
    const bool affordable = Model().CanUnlock();
    view.moneyImageDisplay->Object().SetActive(true);
    view.buyButton->SetInteractable(affordable);
    switch (entry.item->itemType) {
        case Models::Type::freeItem:
            view.moneyImageDisplay->Object().SetActive(false);
            view.unlockRewardButton->Object().SetActive(false);
            view.buyButton->SetInteractable(true);
            view.buyButton->Object().SetActive(true);
            view.moneyTextDisplay->SetText("FREE");
            // Runs after the "FREE" text and the enabled button, because ShowCoinPack replaces
            // both. A free item that is not a coin pack keeps them.
            if (const auto* pack = dynamic_cast<const Models::CoinItem*>(entry.item.get())) ShowCoinPack(*pack);
            break;
        case Models::Type::adItem:
            view.moneyImageDisplay->SetSprite(inGameMoneyTexture);
            view.unlockRewardButton->Object().SetActive(true);
            view.moneyTextDisplay->SetText(Format("{0}", entry.cost));
            break;
        case Models::Type::gameItem:
            view.unlockRewardButton->Object().SetActive(false);
            view.moneyImageDisplay->SetSprite(inGameMoneyTexture);
            view.moneyTextDisplay->SetText(Format("{0}", entry.cost));
            break;
    }
    // Chosen after the switch, since the cases above may have enabled or disabled the button.
    view.moneyTextDisplay->SetColor(view.buyButton->CanBePressed() ? positiveFeedbackColor : negativeFeedbackColor);
}

void ShopViewModel::ShowCoinPack(const Models::CoinItem& pack) {
    if (const auto store = Views::StoreScene::Instance()) {
        // The label is built from the asset's name and the chest from Amount, so the two must
        // agree: a pack named "500" reads "+500". Without a store both are skipped, but the pack
        // is still marked as not for sale.
        store->coinAmount->SetText("+" + pack.AssetName());
        store->ChestOpenClosed(pack.Amount);
    }
    // The game takes no payment, so a pack is shown for what it holds and is not for sale.
    View().buyButton->SetInteractable(false);
    View().moneyTextDisplay->SetText(LocalizationManager::GetLocalizationString("Not For Sale"));
}

void ShopViewModel::RefuseTap(SceneObject& button) {
    game::VibrationManager::Haptic(game::VibrationType::Heavy);
    SceneObject& price = *View().moneyTextDisplay->Object().Parent();
    for (SceneObject* shaken : {&price, &button}) {
        // A shake under way ends first, so that the next one begins from where it rests.
        engine::Tweens::Complete(*shaken);
        // Unscaled tweens run in real time, so the refusal also plays while the game's time is
        // stopped.
        engine::Tweens::PunchPosition(*shaken, {kRefusalShake, 0, 0}, kRefusalSeconds, kRefusalSwings).Unscaled();
    }
    // Starts after the loop, whose Complete on the price would otherwise end this swell at once.
    engine::Tweens::PunchScale(price, engine::Vec3(kRefusalSwell), kRefusalSeconds, 1).Unscaled();
}

// Runs when the carousel comes to rest, whether UpdateSelectedItem moved it or the player did.
void ShopViewModel::OnSelectionChangeEnd(int selectedPageIndex) {
    const Entries& items = Model().CurrentState.Value().items;
    if (items.empty()) return;
    // The carousel may settle beyond the page's entries while cells come and go.
    if (selectedPageIndex < 0 || selectedPageIndex >= std::ssize(items)) {
        recoverScrollerOutOfRange = true;
        // With three entries, index 7 becomes 2 and -1 becomes 0. The clamp needs at least one
        // entry, which the check for an empty page ensures.
        selectedPageIndex = std::clamp(selectedPageIndex, 0, static_cast<int>(items.size()) - 1);
    }
    const Asset<ShopItemModel>& entry = items[selectedPageIndex];
    // Reads and clears the flag in one step, so the next swipe counts as the player's. This path
    // leaves the model's focus alone, which ends the round trip that a swipe began.
    if (std::exchange(internalPageChange, false)) {
        ItemStatsData(*entry);
        // Entries that can be bought are tried on in the swipe path below, so only those still
        // locked by level are dressed here.
        if (!entry->item->CanBuy) TryOnStoreCharacter(*entry);
        engine::ValueMap parameters;
        switch (entry->category) {
            case Category::Bow: parameters = {{"Category", "Launcher"}}; break;
            case Category::Armor: parameters = {{"Category", "Armor"}}; break;
            case Category::Arrow: parameters = {{"Category", "Bullet"}}; break;
            case Category::Coin: break;
        }
        Managers::GameManager::Instance()->CustomSetEvents(Managers::LevelState::BROWSE_SHOP, std::move(parameters));
        return;
    }
    // Locked drives the screen blocker, so recovering from an index out of range also lifts the
    // blocker.
    if (std::exchange(recoverScrollerOutOfRange, false)) Model().Locked.SetValue(false);
    ItemStatsData(*entry);
    // Setting the state leads back through OnPageRefresh, which updates the price, the buttons and
    // the dots for the new focus. Settling on the entry already in focus gives an equal state and
    // no refresh.
    Model().CurrentState.SetValue({items, entry->item->id});
    if (entry->item->CanBuy) TryOnStoreCharacter(*entry);
    game::VibrationManager::Haptic(game::VibrationType::Rigid);
}

// Sets every panel on each call, so none stays open from the entry shown before.
void ShopViewModel::ShowPanels(bool stability, bool damage, bool ammo, bool name, bool armor) {
    Views::ShopView& view = View();
    Show(view.gunStability, stability);
    Show(view.gunDamage, damage);
    Show(view.gunAmmo, ammo);
    Show(view.itemName, name);
    Show(view.armorName, armor);
}

// Relies on CanBuy, which ShowEntry sets when it draws the cell. An entry still locked shows its
// level in place of the price and the coin, with all panels closed.
void ShopViewModel::ItemStatsData(ShopItemModel& shopEntry) {
    Views::ShopView& view = View();
    if (!shopEntry.item->CanBuy) {
        view.unlockLevelDisplay->Object().SetActive(true);
        view.unlockLevelDisplay->SetColor(negativeFeedbackColor);
        view.unlockLevelDisplay->SetText(
            Format("{0} {1}", LocalizationManager::GetLocalizationString("Level"), LevelOffering(shopEntry)));
        view.moneyTextDisplay->Object().SetActive(false);
        view.moneyImageDisplay->Object().SetActive(false);
        return ShowPanels(false, false, false, false, false);
    }
    // Clears the level condition on the shared entry, which is why the parameter is not const.
    shopEntry.showLevelId = 0;
    view.moneyTextDisplay->Object().SetActive(true);
    view.unlockLevelDisplay->Object().SetActive(false);
    switch (shopEntry.category) {
        case Category::Armor:
            view.armorName->SetText(shopEntry.item->title);
            return ShowPanels(false, false, false, false, false);
        case Category::Bow:
            ShowPanels(false, false, true, false, false);
            view.itemName->SetText(shopEntry.item->title);
            if (const auto* launcher = dynamic_cast<const Models::WeaponItem*>(shopEntry.item.get())) {
                ShowLauncherStats(*launcher);
            }
            return;
        case Category::Arrow:
            // The label is blanked, as a projectile has no figure of its own to compare; only the
            // slider is filled.
            view.gunDamage->SetText("");
            view.damageValue->SetValue(kProjectileDamage);
            return ShowPanels(false, true, false, false, false);
        case Category::Coin: return ShowPanels(false, false, false, false, false);
    }
}

// The texts compare the launcher with the default one, while the sliders show its own values.
// Against a default with 10 rounds, one with 15 reads "+5", and the default itself reads blank. If
// the default is not found, the texts keep what they showed.
void ShopViewModel::ShowLauncherStats(const Models::WeaponItem& item) {
    Views::ShopView& view = View();
    const ShopManager::Entry fallback = Shop().Find(Shop().defaultBowId);
    const auto* standard = fallback ? dynamic_cast<const Models::WeaponItem*>(fallback->item.get()) : nullptr;
    if (standard) {
        view.gunStability->SetText(Difference(standard->gunStability, item.gunStability));
        view.gunAmmo->SetText(Difference(static_cast<float>(standard->gunAmmo), static_cast<float>(item.gunAmmo)));
    }
    view.gunAmmoValue->SetValue(static_cast<float>(item.gunAmmo));
    view.gunStabilityValue->SetValue(item.gunStability);
    // Only the launcher in use sets the gun's values; one that is merely in focus leaves them alone.
    if (ShopManager::IsSelected(Category::Bow, item.id)) {
        Models::PlayerData::GunStability.Set(item.gunStability);
        Models::PlayerData::GunDamage.Set(item.gunDamege);
        Models::PlayerData::GunAmmo.Set(item.gunAmmo);
    }
}

// Changes one renderer of the store character and leaves the others, so an armor is seen with the
// launcher already worn. Nothing is selected here; DressStoreCharacter takes the item off again.
void ShopViewModel::TryOnStoreCharacter(const ShopItemModel& entry) {
    Views::ShopView& view = View();
    switch (entry.category) {
        case Category::Armor: return game::Dress(view.playerArmorSkin, AsSkin<Models::ArmorItem>(entry.item));
        case Category::Bow: return game::Dress(view.playerWeaponSkin, AsSkin<Models::WeaponItem>(entry.item));
        case Category::Arrow: return game::Dress(view.playerRocketSkin, AsSkin<Models::ArrowItem>(entry.item));
        case Category::Coin: return;
    }
}

// Puts the selected items on all three renderers, which also ends any try-on.
void ShopViewModel::DressStoreCharacter() {
    Views::ShopView& view = View();
    game::Dress(view.playerWeaponSkin, game::GetSelectedBow());
    game::Dress(view.playerArmorSkin, game::GetSelectedArmor());
    game::Dress(view.playerRocketSkin, game::GetSelectedArrow());
}

// The shop reopens on the entry last shown; one not owned is worn by the store character, as its cell and title say.
void ShopViewModel::TryOnFocusedEntry() {
    // An owned entry needs no try-on, because Bind has just dressed the character in the selected
    // items.
    if (Model().IsUnlocked()) return;
    if (const ShopManager::Entry entry = Shop().Find(Model().CurrentState.Value().selectedItemId))
        TryOnStoreCharacter(*entry);
}

// Ids outside the table change nothing, so the projectile shown last stays while other tabs are
// browsed. The table's order must match the parameters of ChangeArrowActivities:
// "qp-Arrow-Explosive" is at index 2, so only the third flag is true.
void ShopViewModel::ActivateSelectedArrow(const std::string& itemid) {
    static const std::array<std::string_view, 5> kProjectiles{"qp-Arrow-Default", "qp-Arrow-Fire", "qp-Arrow-Explosive",
                                                              "qp-Arrow-Piercing", "qp-Arrow-Stealth"};
    const auto shown = std::ranges::find(kProjectiles, itemid);
    if (shown == kProjectiles.end()) return;
    const auto index = shown - kProjectiles.begin();
    ChangeArrowActivities(index == 0, index == 1, index == 2, index == 3, index == 4);
}

// Every projectile object gets a state in each call, so the one shown before is hidden as the new
// one appears.
void ShopViewModel::ChangeArrowActivities(bool def, bool fire, bool exp, bool pier, bool stealth) {
    const auto store = Views::StoreScene::Instance();
    if (!store) return;
    store->defarrow->SetActive(def);
    store->firearrow->SetActive(fire);
    store->explosivearrow->SetActive(exp);
    store->piercingarrow->SetActive(pier);
    store->stealtharrow->SetActive(stealth);
}

// Closes the stat panels only; the title, the price and the level lock stay as they are.
void ShopViewModel::ClosedFeaturesPanel() {
    ShowPanels(false, false, false, false, false);
}

}  // namespace ViewModels
