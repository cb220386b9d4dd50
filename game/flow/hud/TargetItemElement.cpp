/*
 * Fills one row of the target panel from a Target: its icon, both counts as text, and the done
 * mark.
 */
#include "game/flow/hud/TargetItemElement.h"

#include "engine/ui/Ui.h"

namespace game {

void Target::Describe(engine::Fields<Target>& fields) {
    // Just the icon is registered here; the counts are built up while a level runs.
    fields.Add("icon", &Target::icon);
}

void TargetItemElement::Describe(engine::Fields<TargetItemElement>& fields) {
    fields.Add("totalCount", &TargetItemElement::totalCount);
    fields.Add("DestroyedCount", &TargetItemElement::DestroyedCount);
    fields.Add("targetIcon", &TargetItemElement::targetIcon);
    fields.Add("DestroyedIcon", &TargetItemElement::DestroyedIcon);
}

void TargetItemElement::Show(const Target& target) {
    targetIcon->SetSprite(target.icon);
    totalCount->SetText(std::to_string(target.totalCount));
    DestroyedCount->SetText(std::to_string(target.detroyedCount));
    // The mark shows at 3 of 3 but not at 2 of 3, and a total of 0 counts as done too.
    DestroyedIcon->Object().SetActive(target.detroyedCount >= target.totalCount);
}

}  // namespace game
