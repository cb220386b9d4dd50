/*
 * Lists the six widgets of the defeat popup by name, on top of what AnimatedView describes; a
 * widget added to the class gets its line here.
 */
#include "game/ui/defeat/DefeatView.h"

namespace Views {

void DefeatView::Describe(engine::Fields<DefeatView>& fields) {
    fields.Extends<AnimatedView>();
    fields.Add("heartIndicator", &DefeatView::heartIndicator);
    fields.Add("defeatInformation", &DefeatView::defeatInformation);
    fields.Add("continueAdButton", &DefeatView::continueAdButton);
    fields.Add("shopButton", &DefeatView::shopButton);
    fields.Add("retryButton", &DefeatView::retryButton);
    fields.Add("skipButton", &DefeatView::skipButton);
}

}  // namespace Views
