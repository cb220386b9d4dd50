/*
 * Runs a switch in two ways: `Set` jumps to a state, and a click slides the knob there over
 * several frames. In a slide, `Flip` changes the look and tells listeners at the middle, while
 * `m_state` follows at the end. The audio listener is switched by `Flip` alone, so `Set` leaves it
 * as it is.
 */
#include "game/ui/widgets/ModernToggleElement.h"

#include "engine/audio/AudioListener.h"

namespace Views {

void ModernToggleElement::Describe(engine::Fields<ModernToggleElement>& fields) {
    fields.Add("state", &ModernToggleElement::m_state);
    fields.Add("animationDuration", &ModernToggleElement::animationDuration);
    fields.Add("knob", &ModernToggleElement::knob);
    fields.Add("closed", &ModernToggleElement::closed);
    fields.Add("opened", &ModernToggleElement::opened);
    fields.Add("offIcon", &ModernToggleElement::offIcon);
    fields.Add("onIcon", &ModernToggleElement::onIcon);
    fields.Add("offKnob", &ModernToggleElement::offKnob);
    fields.Add("onKnob", &ModernToggleElement::onKnob);
    fields.Add("setAudioListenerEnabled", &ModernToggleElement::setAudioListenerEnabled);
}

void ModernToggleElement::Set(bool isOn) {
    // A slide left running would move the knob on and overwrite the new state when it arrived.
    m_slide.Stop();
    m_state = isOn;
    ShowKnob(isOn);
    ShowIcon(isOn);
    StateChanged.Raise(isOn);
    knob->SetLocalPosition(RestingPlace(isOn));
}

engine::Subscription ModernToggleElement::Bind(bool isOn, Event<bool>::Function onChanged) {
    // Comes before the subscription, so `onChanged` is not called for the initial value.
    Set(isOn);
    return StateChanged.Add(std::move(onChanged));
}

void ModernToggleElement::OnPointerClick(const engine::PointerEvent& /*event*/) {
    if (m_slide.IsRunning()) return;
    // The off icon shows during the first half in both directions, until `Flip` sets the right
    // one.
    ShowIcon(false);
    m_slide = StartRoutine(Slide(!m_state));
}

engine::Routine ModernToggleElement::Slide(bool isOn) {
    const Vec3 from = RestingPlace(!isOn);
    const Vec3 to = RestingPlace(isOn);
    bool flipped = false;
    // `way` is the share of the path already covered, starting from where the knob stands. At 0.15
    // seconds for the whole path, a frame of 0.03 seconds adds 0.2.
    for (float way = glm::distance(knob->LocalPosition(), from) / glm::distance(from, to); way < 1;) {
        knob->SetLocalPosition(glm::mix(from, to, way));
        // The exchange lets `Flip` run on the first frame past the middle and not on later ones.
        if (way > 0.5f && !std::exchange(flipped, true)) Flip(isOn);
        co_await engine::NextFrame();
        way += Time::RealDelta() / animationDuration;
    }
    // One long frame can carry the knob over the whole second half.
    if (!flipped) Flip(isOn);
    knob->SetLocalPosition(to);
    m_state = isOn;
}

void ModernToggleElement::Flip(bool isOn) {
    ShowKnob(isOn);
    ShowIcon(isOn);
    // `State` still returns the old value here, so listeners should use the argument.
    StateChanged.Raise(isOn);
    if (!setAudioListenerEnabled) return;
    if (const auto listener = engine::FindOfType<engine::AudioListener>()) listener->SetEnabled(isOn);
}

void ModernToggleElement::ShowIcon(bool isOn) {
    onIcon->SetActive(isOn);
    offIcon->SetActive(!isOn);
}

void ModernToggleElement::ShowKnob(bool isOn) {
    onKnob->SetActive(isOn);
    offKnob->SetActive(!isOn);
}

}  // namespace Views
