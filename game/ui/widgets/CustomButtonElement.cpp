/*
 * Switches a button between its two looks and sends each tap to `onClick` or `onRefused`.
 */
#include "game/ui/widgets/CustomButtonElement.h"

namespace Views {

void CustomButtonElement::Describe(engine::Fields<CustomButtonElement>& fields) {
    fields.Add("blackens", &CustomButtonElement::blackens);
    fields.Add("lightens", &CustomButtonElement::lightens);
    fields.Add("interactable", &CustomButtonElement::m_interactable);
}

void CustomButtonElement::SetInteractable(bool state) {
    // Setting the same state again touches no objects. The scene must therefore start with both
    // lists matching the `interactable` field.
    if (std::exchange(m_interactable, state) == state) return;
    for (const Ref<SceneObject>& object : blackens) object->SetActive(!state);
    for (const Ref<SceneObject>& object : lightens) object->SetActive(state);
}

void CustomButtonElement::OnPointerClick(const engine::PointerEvent& /*event*/) {
    m_interactable ? onClick.Raise() : onRefused.Raise();
}

}  // namespace Views
