#pragma once

#include "engine/ui/Ui.h"
#include "engine/ui/pointer/PointerTarget.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/shop/ShopItemModel.h"
#include "game/ui/widgets/ItemElement.h"

namespace Views {

/// A tab of the shop. Clicking the one that is not selected announces its category.
class ShopCategoryButton : public engine::Component, public engine::ClickHandler {
public:
    game::ButtonType buttonType = game::ButtonType::CategoryChangeButton;
    game::ShopItemCategory tabPage = game::ShopItemCategory::Arrow;
    Ref<engine::Image> buttonImage;
    Asset<engine::Sprite> normalSprite;
    Asset<engine::Sprite> selectedSprite;

    static void Describe(engine::Fields<ShopCategoryButton>& fields);
    static Event<game::ShopItemCategory>& TabSelected();

    game::ShopItemCategory Page() const { return tabPage; }
    void SetSelectedWithoutNotify(bool state);
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    bool selected = false;
};

/// A cell of the shop's carousel: the item's picture, its video count and a tick once it is owned.
class ShopItemElement : public ItemElement {
public:
    /// The badge of the video unlock.
    Ref<SceneObject> rewardObj;
    /// The videos needed, and those watched followed by "/".
    Ref<engine::Text> sValueCount;
    Ref<engine::Text> dValueCount;
    Ref<engine::Image> check;

    static void Describe(engine::Fields<ShopItemElement>& fields);

    const Models::ShopItemModel* Model() const { return m_model.get(); }
    void Set(const Asset<Models::ShopItemModel>& model);
    /// A cell whose entry is not offered yet shows the picture of its link in the chain.
    void SetLock(const Models::LockShopItemwAdsModel* lockModel);

private:
    Asset<Models::ShopItemModel> m_model;
};

}  // namespace Views
