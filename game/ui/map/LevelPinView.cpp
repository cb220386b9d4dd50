/*
 * Labels a map pin and switches its optional marks. The passed state itself comes from the base
 * indicator. Disabling the pin hides the loot box and difficulty marks, so whoever brings the map
 * back has to set them again.
 */
#include "game/ui/map/LevelPinView.h"

#include "engine/ui/text/Text.h"

namespace Views {

void LevelPinView::Describe(engine::Fields<LevelPinView>& fields) {
    fields.Extends<OnOffIndicator>();
    fields.Add("levelTextView", &LevelPinView::levelTextView);
    fields.Add("lootBoxIndicator", &LevelPinView::lootBoxIndicator);
    fields.Add("lootBoxIcon", &LevelPinView::lootBoxIcon);
    fields.Add("difficultyIndicator", &LevelPinView::difficultyIndicator);
    fields.Operation("SetDifficultLevel", &LevelPinView::SetDifficultLevel);
}

std::string LevelPinView::PinText() const {
    return levelTextView->GetText();
}

void LevelPinView::SetPinText(const std::string& text) {
    levelTextView->SetText(text);
}

void LevelPinView::SetLootBoxLevel(bool isLootBoxLevel, bool collected) {
    if (lootBoxIndicator) lootBoxIndicator->SetActive(isLootBoxLevel);
    if (lootBoxIcon) lootBoxIcon->SetState(collected);
}

// Only ever switches the mark on; `OnDisable` is what takes it off.
void LevelPinView::SetDifficultLevel() {
    if (difficultyIndicator) difficultyIndicator->SetActive(true);
}

void LevelPinView::OnDisable() {
    if (lootBoxIndicator) lootBoxIndicator->SetActive(false);
    if (difficultyIndicator) difficultyIndicator->SetActive(false);
}

}  // namespace Views
