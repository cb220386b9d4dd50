/*
 * Keeps references to the widgets of three promotion cards, small win, large win and small map,
 * and lists each by name in Describe. CrossPromoViewModel listens to the four buttons from its
 * Bind, which uses them without a null check, so they must be set by then.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "game/ui/framework/AnimatedView.h"

namespace Views {

/// The cards live on the level map and the victory screen; this view only points at them.
class CrossPromoView : public Vessmer::Views::AnimatedView {
public:
    Ref<engine::Image> promoSmallWinImage;
    Ref<engine::Image> promoLargeWinImage;
    Ref<engine::Image> promoSmallMapImage;
    Ref<engine::Button> promoSmallWinButton;
    Ref<engine::Button> promoLargeWinButton;
    Ref<engine::Button> promoSmallMapButton;
    // Bound to closing the large panel. The delayed reveal works on the victory view's
    // crossPromoLargeCloseButton instead, which is a separate reference.
    Ref<engine::Button> promoLargeWinCloseButton;
    // Also serves as a signal: the delay before the close button appears starts when this object
    // becomes active.
    Ref<SceneObject> contentLargeWin;
    Ref<SceneObject> contentSmallWin;
    Ref<SceneObject> contentSmallMap;

    static void Describe(engine::Fields<CrossPromoView>& fields) {
        fields.Extends<AnimatedView>();
        fields.Add("promoSmallWinImage", &CrossPromoView::promoSmallWinImage);
        fields.Add("promoLargeWinImage", &CrossPromoView::promoLargeWinImage);
        fields.Add("promoSmallMapImage", &CrossPromoView::promoSmallMapImage);
        fields.Add("promoSmallWinButton", &CrossPromoView::promoSmallWinButton);
        fields.Add("promoLargeWinButton", &CrossPromoView::promoLargeWinButton);
        fields.Add("promoSmallMapButton", &CrossPromoView::promoSmallMapButton);
        fields.Add("promoLargeWinCloseButton", &CrossPromoView::promoLargeWinCloseButton);
        fields.Add("contentLargeWin", &CrossPromoView::contentLargeWin);
        fields.Add("contentSmallWin", &CrossPromoView::contentSmallWin);
        fields.Add("contentSmallMap", &CrossPromoView::contentSmallMap);
    }
};

}  // namespace Views
