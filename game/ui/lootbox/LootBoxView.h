#pragma once

#include "engine/ui/Ui.h"
#include "game/flow/progress/LootBoxBehaviour.h"
#include "game/ui/framework/AnimatedView.h"

namespace Views {

class LootBoxView : public Vessmer::Views::AnimatedView {
public:
    /// The percentage, and then the reward's name.
    Ref<engine::Text> topTextView;
    /// The reward's worth.
    Ref<engine::Text> costText;
    /// Shown for a full box.
    Ref<SceneObject> adButtonsContainer;
    Ref<engine::Button> claimWithAdButton;
    /// The part of it that pulses while a video is ready.
    Ref<engine::Image> claimWithAdFace;
    /// "No Thanks".
    Ref<engine::Button> simpleClaimButton;
    Ref<engine::Text> simpleClaimButtonText;
    /// Shown for a box that is not full yet.
    Ref<SceneObject> defaultButtonsContainer;
    Ref<engine::Button> continueButton;
    /// The reward's picture, which rises from the first place to the second.
    Ref<engine::Image> thumbnail;
    Ref<engine::RectTransform> thumbnailStart;
    Ref<engine::RectTransform> thumbnailEnd;
    Ref<SceneObject> shineEffect;
    Ref<game::LootBoxBehaviour> lootBox;
    /// The chest, and where it stands shut and open.
    Ref<engine::RectTransform> lootBoxImage;
    Ref<engine::RectTransform> lootBoxClosed;
    Ref<engine::RectTransform> lootBoxOpened;
    /// The gauge, filled up to the progress.
    Ref<engine::Image> uiFillMask;

    static void Describe(engine::Fields<LootBoxView>& fields);
};

}  // namespace Views
