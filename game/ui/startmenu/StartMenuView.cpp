#include "game/ui/startmenu/StartMenuView.h"

namespace Views {

void StartMenuView::Describe(engine::Fields<StartMenuView>& fields) {
    fields.Extends<AnimatedView>();
    fields.Add("dailyRewardButton", &StartMenuView::dailyRewardButton);
    fields.Add("tapToPlayButton", &StartMenuView::tapToPlayButton);
    fields.Add("shopButton", &StartMenuView::shopButton);
}

}  // namespace Views
