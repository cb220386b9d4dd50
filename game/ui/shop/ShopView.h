#pragma once

#include "engine/ui/Ui.h"
#include "game/ui/framework/AnimatedView.h"
#include "game/ui/shop/ShopWidgets.h"
#include "game/ui/widgets/CustomButtonElement.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace Views {

class ShopView : public Vessmer::Views::AnimatedView {
public:
    Ref<ShopCategoryButton> armorCategoryButton;
    Ref<ShopCategoryButton> arrowCategoryButton;
    Ref<ShopCategoryButton> bowCategoryButton;
    Ref<ShopCategoryButton> coinCategoryButton;
    Ref<CustomButtonElement> buyButton;
    Ref<CustomButtonElement> unlockRewardButton;
    Ref<engine::Button> topCloseButton;
    /// The parents of the cells and of the page dots.
    Ref<SceneObject> elementsRoot;
    Ref<SceneObject> indicatorRoot;
    Ref<engine::Carousel> scrollSnap;
    /// The price, the coin beside it, and the level lock.
    Ref<engine::Text> moneyTextDisplay;
    Ref<engine::Image> moneyImageDisplay;
    Ref<engine::Text> unlockLevelDisplay;
    /// The game's camera rig, hidden while the store shows.
    Ref<SceneObject> gameCamera;
    /// The 3D store and its character; from the store scene when not set.
    Ref<SceneObject> storeScene;
    Ref<engine::Animator> storeSCharacterAnimator;
    // Each sits in a panel of its own, its parent, which shows or hides with it.
    Ref<engine::Text> gunStability;
    Ref<engine::Text> gunDamage;
    Ref<engine::Text> gunAmmo;
    Ref<engine::Text> itemName;
    Ref<engine::Text> armorName;
    /// The focused item's title.
    Ref<engine::Text> itemNameNewText;
    Ref<engine::Slider> gunAmmoValue;
    Ref<engine::Slider> damageValue;
    Ref<engine::Slider> gunStabilityValue;
    /// The store character's skins.
    Ref<engine::Renderer> playerWeaponSkin;
    Ref<engine::Renderer> playerRocketSkin;
    Ref<engine::Renderer> playerArmorSkin;

    static void Describe(engine::Fields<ShopView>& fields);

    std::array<Ref<ShopCategoryButton>, 4> Tabs() const {
        return {arrowCategoryButton, armorCategoryButton, bowCategoryButton, coinCategoryButton};
    }
};

}  // namespace Views
