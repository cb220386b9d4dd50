/*
 * Holds references to the widgets of the head-up display, some of which TopBarViewModel binds to
 * the model's subjects.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "game/ui/framework/SimpleView.h"

namespace engine {
// A forward declaration is enough for the Ref below; sources that call the animator include its
// header.
class Animator;
}

namespace Views {

class TopBarView : public Vessmer::Views::SimpleView {
public:
    // Written by the view model's NumberAnimator, which follows Money.
    Ref<engine::Text> moneyIndicator;
    /// Its parent is the counter's frame.
    Ref<engine::Button> moneyIndicatorShopButton;
    // Takes the "reset" trigger and the "open" flag from OnShowMoneyChanged.
    Ref<engine::Animator> moneyIndicatorAnimator;
    // Shows the upper-case level word and the number.
    Ref<engine::Text> levelIndicator;
    Ref<engine::Button> settingsButton;

    /// Its parent is the panel that slides out for a change of weapon.
    Ref<engine::Text> bulletIndicator;
    Ref<SceneObject> buletView;
    Ref<engine::Image> remainingAmmoImage;
    Asset<engine::Sprite> remainingRocketIcon;
    Asset<engine::Sprite> remainingSniperIcon;

    Ref<engine::Button> changeWeaponButton;
    Ref<engine::Image> changeWeaponButtonImage;
    Asset<engine::Sprite> changeWeaponButton_RocketIcon;
    Asset<engine::Sprite> changeWeaponButton_SniperIcon;
    Ref<engine::Image> ammoCountImage;
    Asset<engine::Sprite> ammoReoladIcon;
    Asset<engine::Sprite> noAmmoIcon;

    Ref<SceneObject> rightTouchLine;
    Ref<SceneObject> leftTouchLine;
    Ref<SceneObject> damageEffect;
    Ref<SceneObject> sniperScope;

    static void Describe(engine::Fields<TopBarView>& fields);
};

}  // namespace Views
