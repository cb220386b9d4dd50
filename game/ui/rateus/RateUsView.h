/*
 * Holds the widgets of the rating popup. It has no logic of its own: the view model switches the
 * two texts and lights the stars.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "game/ui/framework/AnimatedView.h"

namespace Views {

class RateUsView : public Vessmer::Views::AnimatedView {
public:
    Ref<engine::Button> _closeButton;
    Ref<SceneObject> _beforeEvaluationText;
    // Takes the place of the text above once a star is tapped.
    Ref<SceneObject> _afterEvaluationText;
    /// From the first star on. Each lights its own image.
    std::vector<Ref<engine::Button>> _stars;

    static void Describe(engine::Fields<RateUsView>& fields) {
        fields.Extends<AnimatedView>();
        fields.Add("_closeButton", &RateUsView::_closeButton);
        fields.Add("_beforeEvaluationText", &RateUsView::_beforeEvaluationText);
        fields.Add("_afterEvaluationText", &RateUsView::_afterEvaluationText);
        fields.Add("_stars", &RateUsView::_stars);
    }
};

}  // namespace Views
