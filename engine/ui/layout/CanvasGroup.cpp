/*
 * Names the group's three settings for the field description, which reaches the private members
 * directly.
 */
#include "engine/ui/layout/CanvasGroup.h"

namespace engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::m_alpha);
    fields.Add("interactable", &CanvasGroup::m_interactable);
    fields.Add("blocksPointer", &CanvasGroup::m_blocksPointer);
}

}  // namespace engine
