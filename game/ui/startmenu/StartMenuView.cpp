/*
 * Registers the start menu's widgets and switches the listed parts of the head-up display between
 * visible and transparent.
 */
#include "game/ui/startmenu/StartMenuView.h"

namespace Views {

void StartMenuView::Describe(engine::Fields<StartMenuView>& fields) {
    fields.Extends<AnimatedView>();
    fields.Add("dailyRewardButton", &StartMenuView::dailyRewardButton);
    fields.Add("tapToPlayButton", &StartMenuView::tapToPlayButton);
    fields.Add("shopButton", &StartMenuView::shopButton);
    fields.Add("fightDisplays", &StartMenuView::fightDisplays);
}

void StartMenuView::ShowFightDisplays(bool shown) const {
    // Only the alpha changes; the objects are not deactivated, so their components can go on
    // updating.
    for (const Ref<engine::CanvasGroup>& display : fightDisplays) display->SetAlpha(shown ? 1 : 0);
}

}  // namespace Views
