/*
 * Pairs the shop screen's references with the string names they are described under, after taking
 * over the fields that AnimatedView describes. ShopViewModel then reads the references through
 * View().
 */
#include "game/ui/shop/ShopView.h"

#include "engine/animation/Animator.h"
#include "engine/render/drawables/Renderer.h"

namespace Views {

void ShopView::Describe(engine::Fields<ShopView>& fields) {
    fields.Extends<AnimatedView>();
    fields.Add("armorCategoryButton", &ShopView::armorCategoryButton);
    fields.Add("arrowCategoryButton", &ShopView::arrowCategoryButton);
    fields.Add("bowCategoryButton", &ShopView::bowCategoryButton);
    fields.Add("coinCategoryButton", &ShopView::coinCategoryButton);
    fields.Add("buyButton", &ShopView::buyButton);
    fields.Add("unlockRewardButton", &ShopView::unlockRewardButton);
    fields.Add("topCloseButton", &ShopView::topCloseButton);
    fields.Add("elementsRoot", &ShopView::elementsRoot);
    fields.Add("indicatorRoot", &ShopView::indicatorRoot);
    fields.Add("scrollSnap", &ShopView::scrollSnap);
    fields.Add("moneyTextDisplay", &ShopView::moneyTextDisplay);
    fields.Add("moneyImageDisplay", &ShopView::moneyImageDisplay);
    fields.Add("unlockLevelDisplay", &ShopView::unlockLevelDisplay);
    fields.Add("gameCamera", &ShopView::gameCamera);
    // ShopViewModel::FindStore fills this reference, the animator and the three skins together,
    // and only while this one is empty. A layout that sets the scene here must therefore set the
    // other four as well.
    fields.Add("storeScene", &ShopView::storeScene);
    fields.Add("storeSCharacterAnimator", &ShopView::storeSCharacterAnimator);
    // ShopViewModel shows or hides the parent of these texts. If two of them shared a parent, the
    // later call in ShowPanels would decide for both.
    fields.Add("gunStability", &ShopView::gunStability);
    fields.Add("gunDamage", &ShopView::gunDamage);
    fields.Add("gunAmmo", &ShopView::gunAmmo);
    fields.Add("itemName", &ShopView::itemName);
    fields.Add("armorName", &ShopView::armorName);
    fields.Add("itemNameNewText", &ShopView::itemNameNewText);
    fields.Add("gunAmmoValue", &ShopView::gunAmmoValue);
    fields.Add("damageValue", &ShopView::damageValue);
    fields.Add("gunStabilityValue", &ShopView::gunStabilityValue);
    fields.Add("playerWeaponSkin", &ShopView::playerWeaponSkin);
    fields.Add("playerRocketSkin", &ShopView::playerRocketSkin);
    fields.Add("playerArmorSkin", &ShopView::playerArmorSkin);
}

}  // namespace Views
