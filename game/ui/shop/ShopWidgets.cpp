/*
 * Draws the shop's tabs and carousel cells. A click on an unselected tab swaps its picture and
 * raises its category on one event that the tabs share; the flag that marks a tab as selected
 * changes only in SetSelectedWithoutNotify. Set fills a cell from a shop entry, and SetLock then
 * hides the badge and tick and can replace the picture.
 */
#include "game/ui/shop/ShopWidgets.h"

#include "game/flow/feedback/VibrationManager.h"
#include "game/flow/shop/InventoryManager.h"
#include "game/flow/shop/ShopManager.h"

namespace Views {
namespace {

constexpr float kSunkenLabel = -10;

}  // namespace

void ShopCategoryButton::Describe(engine::Fields<ShopCategoryButton>& fields) {
    fields.Add("buttonType", &ShopCategoryButton::buttonType);
    fields.Add("tabPage", &ShopCategoryButton::tabPage);
    fields.Add("buttonImage", &ShopCategoryButton::buttonImage);
    fields.Add("normalSprite", &ShopCategoryButton::normalSprite);
    fields.Add("selectedSprite", &ShopCategoryButton::selectedSprite);
}

Event<game::ShopItemCategory>& ShopCategoryButton::TabSelected() {
    return PerRun<Event<game::ShopItemCategory>>::Get();
}

// Raises no event, so a TabSelected listener can call it on the tabs without setting off another
// round.
void ShopCategoryButton::SetSelectedWithoutNotify(bool state) {
    selected = state;
    buttonImage->SetSprite(state ? selectedSprite : normalSprite);
    if (const auto label = Object().GetComponentInChildren<engine::Text>()) {
        label->Object().SetLocalPosition(engine::Vec3(0, state ? 0 : kSunkenLabel, 0));
    }
}

void ShopCategoryButton::OnPointerClick(const engine::PointerEvent& /*event*/) {
    if (selected) return;
    // Only the picture changes here. `selected` stays false until SetSelectedWithoutNotify runs,
    // so until then another click raises the event again.
    buttonImage->SetSprite(selectedSprite);
    TabSelected().Raise(tabPage);
    game::VibrationManager::Haptic(game::VibrationType::Selection);
    game::AudioManager& audio = *game::AudioManager::Instance();
    const auto clips = audio.ObjectTypeSoundSelect(buttonType);
    if (!clips.empty()) audio.ButtonClick(clips[engine::Random::Range(0, static_cast<int>(clips.size()))]);
}

void ShopItemElement::Describe(engine::Fields<ShopItemElement>& fields) {
    fields.Extends<ItemElement>();
    fields.Add("rewardObj", &ShopItemElement::rewardObj);
    fields.Add("sValueCount", &ShopItemElement::sValueCount);
    fields.Add("dValueCount", &ShopItemElement::dValueCount);
    fields.Add("check", &ShopItemElement::check);
}

void ShopItemElement::Set(const Asset<Models::ShopItemModel>& model) {
    m_model = model;
    const Models::ItemData& item = *model->item;
    thumbnail->SetSprite(item.getSprite());
    const bool owned = game::ShopManager::IsUnlocked(item.id);
    // An item with a rewardValue of 3 shows the badge until it is unlocked; one with 0 does not
    // show it.
    rewardObj->SetActive(item.rewardValue > 0 && !owned);
    sValueCount->SetText(std::to_string(item.rewardValue));
    // With 1 of 3 videos watched, the two labels read "1/" and "3".
    dValueCount->SetText(std::to_string(model->rewardAdCount) + "/");
    // A cell is reused for other entries, so its tick must follow each one.
    check->Object().SetActive(game::InventoryManager::CheckInventory(item.id) &&
                              model->category != game::ShopItemCategory::Coin);
}

// Leaves m_model alone, so Model() still returns the entry last given to Set. Without a link or
// its item, the picture stays too.
void ShopItemElement::SetLock(const Models::LockShopItemwAdsModel* lockModel) {
    rewardObj->SetActive(false);
    check->Object().SetActive(false);
    if (lockModel && lockModel->item) thumbnail->SetSprite(lockModel->item->getSprite());
}

}  // namespace Views
