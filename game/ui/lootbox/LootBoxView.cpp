/*
 * Makes the loot box screen's widgets available by name; the view has no behaviour of its own
 * here, and its view model drives the widgets.
 */
#include "game/ui/lootbox/LootBoxView.h"

namespace Views {

void LootBoxView::Describe(engine::Fields<LootBoxView>& fields) {
    // The base view's fields are registered along with these. A widget added to the class needs
    // its own line below, and its string key must be kept in step with the member by hand, as the
    // compiler compares neither.
    fields.Extends<AnimatedView>();
    fields.Add("topTextView", &LootBoxView::topTextView);
    fields.Add("costText", &LootBoxView::costText);
    fields.Add("adButtonsContainer", &LootBoxView::adButtonsContainer);
    fields.Add("claimWithAdButton", &LootBoxView::claimWithAdButton);
    fields.Add("claimWithAdFace", &LootBoxView::claimWithAdFace);
    fields.Add("simpleClaimButton", &LootBoxView::simpleClaimButton);
    fields.Add("simpleClaimButtonText", &LootBoxView::simpleClaimButtonText);
    fields.Add("defaultButtonsContainer", &LootBoxView::defaultButtonsContainer);
    fields.Add("continueButton", &LootBoxView::continueButton);
    fields.Add("thumbnail", &LootBoxView::thumbnail);
    fields.Add("thumbnailStart", &LootBoxView::thumbnailStart);
    fields.Add("thumbnailEnd", &LootBoxView::thumbnailEnd);
    fields.Add("shineEffect", &LootBoxView::shineEffect);
    fields.Add("lootBox", &LootBoxView::lootBox);
    fields.Add("lootBoxImage", &LootBoxView::lootBoxImage);
    fields.Add("lootBoxClosed", &LootBoxView::lootBoxClosed);
    fields.Add("lootBoxOpened", &LootBoxView::lootBoxOpened);
    fields.Add("uiFillMask", &LootBoxView::uiFillMask);
}

}  // namespace Views
