#pragma once

#include "engine/Engine.h"
#include "engine/ui/pointer/PointerTarget.h"

namespace Views {

/// A button with one look for when it can be pressed and another for when it cannot.
class CustomButtonElement : public engine::Component, public engine::ClickHandler {
public:
    Event<> onClick;
    /// Shown while it cannot be pressed.
    std::vector<Ref<SceneObject>> blackens;
    /// Shown while it can.
    std::vector<Ref<SceneObject>> lightens;

    static void Describe(engine::Fields<CustomButtonElement>& fields);

    bool IsInteractable() const override { return m_interactable; }
    void SetInteractable(bool state);

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    bool m_interactable = true;
};

}  // namespace Views
