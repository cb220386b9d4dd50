/*
 * Lists the popup's toggles and buttons for the engine, each under its member's name, after the
 * fields of the animated base view. The compiler checks the member pointers but not the strings
 * beside them.
 */
#include "game/ui/settings/SettingsView.h"

namespace Views {

void SettingsView::Describe(engine::Fields<SettingsView>& fields) {
    fields.Extends<AnimatedView>();
    fields.Add("audioToggle", &SettingsView::audioToggle);
    fields.Add("musicToggle", &SettingsView::musicToggle);
    fields.Add("vibrationToggle", &SettingsView::vibrationToggle);
    fields.Add("bottomCloseButton", &SettingsView::bottomCloseButton);
    fields.Add("adSettingsButton", &SettingsView::adSettingsButton);
    fields.Add("restartButton", &SettingsView::restartButton);
    fields.Add("shopButton", &SettingsView::shopButton);
    fields.Add("mainMenuButton", &SettingsView::mainMenuButton);
}

}  // namespace Views
