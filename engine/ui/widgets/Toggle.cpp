/*
 * Switches between two optional objects to show its state. Setting the state it already has does
 * nothing; a real change is shown before it is announced.
 */
#include "engine/ui/widgets/Toggle.h"

namespace engine {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Extends<Control>();
    fields.Add("isOn", &Toggle::m_isOn);
    fields.Add("whenOn", &Toggle::m_whenOn);
    fields.Add("whenOff", &Toggle::m_whenOff);
}

void Toggle::SetOn(bool isOn) {
    if (std::exchange(m_isOn, isOn) == isOn) return;
    Show();
    m_valueChanged.Raise(isOn);
}

void Toggle::Show() {
    if (m_whenOn) m_whenOn->SetActive(m_isOn);
    if (m_whenOff) m_whenOff->SetActive(!m_isOn);
}

}  // namespace engine
