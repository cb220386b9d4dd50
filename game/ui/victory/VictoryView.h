/*
 * Holds the widgets of the victory screen and answers one question about them: whether the
 * multiplier bar or the fixed offer applies. The view model fills and switches the widgets, and
 * the model reads the bar's result from here.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "game/ui/framework/AnimatedView.h"
#include "game/ui/victory/GamblingController.h"

namespace Views {

class VictoryView : public Vessmer::Views::AnimatedView {
public:
    Ref<engine::Text> earnedMoneyIndicator;
    Ref<engine::Text> headMoneyIndicator;
    Ref<engine::Text> oneShotTwoKillIndicator;
    Ref<engine::Text> exMoneyIndicator;
    Ref<engine::Text> completeIndicator;
    Ref<engine::Text> bestDistance;
    Ref<engine::Text> lootBoxText;
    Ref<SceneObject> lootBoxRoot;
    Ref<engine::Image> lootBoxImage;
    // Swells while a video can be watched, as the button's own image changes tint.
    Ref<SceneObject> multiplyRewardAdButtonContainer;
    Ref<engine::Button> multiplyRewardAdButton;
    Ref<engine::Button> continueButton;
    Ref<engine::Button> mapButton;
    Ref<engine::Button> crossPromoLargeCloseButton;
    Ref<SceneObject> crossPromoLargePopup;

    /// The multiplier bar is in use, though not after every level.
    bool showGampling = false;
    Ref<GamblingController> gambling;
    /// The fixed offer that stands in for the bar.
    Ref<SceneObject> claimCount;

    static void Describe(engine::Fields<VictoryView>& fields);

    // Both tests are needed: `showGampling` stays true on a level that is not due for the bar, and
    // there the object is inactive.
    bool ShowsMultiplierBar() const { return showGampling && gambling->Object().IsActive(); }
};

}  // namespace Views
