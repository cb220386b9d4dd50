#pragma once

#include "engine/ui/widgets/Control.h"

namespace engine {

/// A switch that a click flips. It shows one object while on and another while off.
class Toggle : public Control, public ClickHandler {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return m_isOn; }
    void SetOn(bool isOn);
    /// Raised by a change, whether the player or the code made it.
    Event<bool>& ValueChanged() { return m_valueChanged; }

    void OnPointerClick(const PointerEvent&) override { SetOn(!m_isOn); }

protected:
    void Awake() override { Show(); }

private:
    void Show();

    bool m_isOn = false;
    Ref<SceneObject> m_whenOn;
    Ref<SceneObject> m_whenOff;
    Event<bool> m_valueChanged;
};

}  // namespace engine
