/*
 * Lists the top bar's fields for the engine, each under a key that repeats the member's spelling.
 * The view has no behaviour of its own; TopBarViewModel drives part of the widgets from the model.
 */
#include "game/ui/topbar/TopBarView.h"

#include "engine/animation/Animator.h"

namespace Views {

void TopBarView::Describe(engine::Fields<TopBarView>& fields) {
    fields.Extends<SimpleView>();
    fields.Add("moneyIndicator", &TopBarView::moneyIndicator);
    // Serves the view model twice: as the click target and, through its parent, as the way to hide
    // the whole counter.
    fields.Add("moneyIndicatorShopButton", &TopBarView::moneyIndicatorShopButton);
    fields.Add("moneyIndicatorAnimator", &TopBarView::moneyIndicatorAnimator);
    fields.Add("levelIndicator", &TopBarView::levelIndicator);
    fields.Add("settingsButton", &TopBarView::settingsButton);
    // The view model sets only this text's colour, not its content.
    fields.Add("bulletIndicator", &TopBarView::bulletIndicator);
    fields.Add("buletView", &TopBarView::buletView);
    fields.Add("remainingAmmoImage", &TopBarView::remainingAmmoImage);
    fields.Add("remainingRocketIcon", &TopBarView::remainingRocketIcon);
    fields.Add("remainingSniperIcon", &TopBarView::remainingSniperIcon);
    fields.Add("changeWeaponButton", &TopBarView::changeWeaponButton);
    fields.Add("changeWeaponButtonImage", &TopBarView::changeWeaponButtonImage);
    fields.Add("changeWeaponButton_RocketIcon", &TopBarView::changeWeaponButton_RocketIcon);
    fields.Add("changeWeaponButton_SniperIcon", &TopBarView::changeWeaponButton_SniperIcon);
    fields.Add("ammoCountImage", &TopBarView::ammoCountImage);
    fields.Add("ammoReoladIcon", &TopBarView::ammoReoladIcon);
    fields.Add("noAmmoIcon", &TopBarView::noAmmoIcon);
    // The touch lines and the damage effect are switched through BindVisibility, each by its own
    // subject.
    fields.Add("rightTouchLine", &TopBarView::rightTouchLine);
    fields.Add("leftTouchLine", &TopBarView::leftTouchLine);
    fields.Add("damageEffect", &TopBarView::damageEffect);
    fields.Add("sniperScope", &TopBarView::sniperScope);
}

}  // namespace Views
