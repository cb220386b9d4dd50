/*
 * Ties the names of the victory screen's widgets to the members that `VictoryViewModel` and
 * `VictoryModel` work through. `showGampling` has no entry, since the view model sets it in code
 * each time it binds.
 */
#include "game/ui/victory/VictoryView.h"

namespace Views {

void VictoryView::Describe(engine::Fields<VictoryView>& fields) {
    // The base's fields are taken over here, so the list below holds just what this class adds.
    fields.Extends<AnimatedView>();
    fields.Add("earnedMoneyIndicator", &VictoryView::earnedMoneyIndicator);
    fields.Add("headMoneyIndicator", &VictoryView::headMoneyIndicator);
    fields.Add("oneShotTwoKillIndicator", &VictoryView::oneShotTwoKillIndicator);
    fields.Add("exMoneyIndicator", &VictoryView::exMoneyIndicator);
    fields.Add("completeIndicator", &VictoryView::completeIndicator);
    fields.Add("bestDistance", &VictoryView::bestDistance);
    fields.Add("lootBoxText", &VictoryView::lootBoxText);
    fields.Add("lootBoxRoot", &VictoryView::lootBoxRoot);
    fields.Add("lootBoxImage", &VictoryView::lootBoxImage);
    fields.Add("multiplyRewardAdButtonContainer", &VictoryView::multiplyRewardAdButtonContainer);
    fields.Add("multiplyRewardAdButton", &VictoryView::multiplyRewardAdButton);
    fields.Add("continueButton", &VictoryView::continueButton);
    fields.Add("mapButton", &VictoryView::mapButton);
    fields.Add("crossPromoLargeCloseButton", &VictoryView::crossPromoLargeCloseButton);
    fields.Add("crossPromoLargePopup", &VictoryView::crossPromoLargePopup);
    fields.Add("gambling", &VictoryView::gambling);
    // This object and `gambling` are alternatives: the view model activates one and hides the
    // other.
    fields.Add("claimCount", &VictoryView::claimCount);
}

}  // namespace Views
