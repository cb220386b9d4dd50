/*
 * Describes the interactable flag as a field and its setter as an operation.
 */
#include "engine/ui/widgets/Control.h"

namespace engine {

void Control::Describe(Fields<Control>& fields) {
    fields.Add("interactable", &Control::m_interactable);
    fields.Operation("SetInteractable", &Control::SetInteractable);
}

}  // namespace engine
