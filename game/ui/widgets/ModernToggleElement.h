#pragma once

#include "engine/Engine.h"
#include "engine/ui/pointer/PointerTarget.h"

namespace Views {

/// An on/off switch whose knob slides across, in real time. It ignores clicks on the way.
class ModernToggleElement : public engine::Component, public engine::ClickHandler {
public:
    /// Raised by every `Set`, and by a click when the knob passes the middle.
    Event<bool> StateChanged;

    float animationDuration = 0.15f;
    Ref<SceneObject> knob;
    /// Where the knob rests when off and when on. They share its parent.
    Ref<SceneObject> closed;
    Ref<SceneObject> opened;
    Ref<SceneObject> offIcon;
    Ref<SceneObject> onIcon;
    Ref<SceneObject> offKnob;
    Ref<SceneObject> onKnob;
    /// A click also switches the scene's audio listener.
    bool setAudioListenerEnabled = false;

    static void Describe(engine::Fields<ModernToggleElement>& fields);

    /// Changes only when the knob has arrived.
    bool State() const { return m_state; }
    /// Shows that state at once.
    void Set(bool isOn);
    /// Shows a setting, and from then on reports its changes.
    engine::Subscription Bind(bool isOn, Event<bool>::Function onChanged);

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    engine::Routine Slide(bool isOn);
    void Flip(bool isOn);
    void ShowIcon(bool isOn);
    void ShowKnob(bool isOn);
    Vec3 RestingPlace(bool isOn) const { return (isOn ? opened : closed)->LocalPosition(); }

    engine::RoutineHandle m_slide;
    bool m_state = false;
};

}  // namespace Views
