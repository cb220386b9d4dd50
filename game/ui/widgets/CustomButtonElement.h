#pragma once

#include "engine/Engine.h"
#include "engine/ui/pointer/PointerTarget.h"

namespace Views {

/// A button with one look for when it can be pressed and another for when it cannot. One that cannot still takes the
/// tap, so that the screen can answer it.
class CustomButtonElement : public engine::Component, public engine::ClickHandler {
public:
    Event<> onClick;
    /// Raised in place of `onClick` by a tap while it cannot be pressed.
    Event<> onRefused;
    /// Shown while it cannot be pressed.
    std::vector<Ref<SceneObject>> blackens;
    /// Shown while it can.
    std::vector<Ref<SceneObject>> lightens;

    static void Describe(engine::Fields<CustomButtonElement>& fields);

    bool CanBePressed() const { return m_interactable; }
    void SetInteractable(bool state);

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    bool m_interactable = true;
};

}  // namespace Views
