/*
 * Keeps a two-way state and shows the sprite that belongs to it.
 */
#include "game/ui/widgets/OnOffIndicator.h"

#include "engine/ui/graphics/Image.h"

namespace Views {

void OnOffIndicator::Describe(engine::Fields<OnOffIndicator>& fields) {
    fields.Add("state", &OnOffIndicator::m_state);
    fields.Add("image", &OnOffIndicator::image);
    fields.Add("notPassed", &OnOffIndicator::notPassed);
    fields.Add("passed", &OnOffIndicator::passed);
}

void OnOffIndicator::SetState(bool state) {
    // `Awake` passes the stored state back in, so the sprite matches it from the start.
    m_state = state;
    image->SetSprite(state ? passed : notPassed);
}

}  // namespace Views
