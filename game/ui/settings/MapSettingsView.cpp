/*
 * Lists the popup's toggles and close button under their member names, after the fields of the
 * animated base view.
 */
#include "game/ui/settings/MapSettingsView.h"

namespace Views {

void MapSettingsView::Describe(engine::Fields<MapSettingsView>& fields) {
    fields.Extends<AnimatedView>();
    fields.Add("audioToggle", &MapSettingsView::audioToggle);
    fields.Add("vibrationToggle", &MapSettingsView::vibrationToggle);
    fields.Add("closeButton", &MapSettingsView::closeButton);
}

}  // namespace Views
