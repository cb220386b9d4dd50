/*
 * Adds the wired click calls to the fields that `Control` describes.
 */
#include "engine/ui/widgets/Button.h"

namespace engine {

void Button::Describe(Fields<Button>& fields) {
    fields.Extends<Control>();
    fields.Add("onClick", &Button::m_onClick);
}

}  // namespace engine
