/*
 * Runs a label's number from the stored value to a new one on a linear, unscaled tween, each step
 * passing through InitializeValue, which stores the number as it writes the text.
 */
#include "game/flow/utilities/NumberAnimator.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/text/Text.h"

namespace Utilities {

NumberAnimator::NumberAnimator(Ref<engine::Text> text, float updateDuration, Formatter formatter)
    : m_text(text), m_duration(updateDuration), m_formatter(std::move(formatter)) {}

void NumberAnimator::InitializeValue(int value) {
    m_value = value;
    m_text->SetText(m_formatter ? m_formatter(value) : Format("{0:N0}", value));
}

void NumberAnimator::UpdateValue(int value) {
    // The old count would otherwise keep writing; m_value stays where it stopped.
    m_tween.Kill();
    m_tween = engine::Tweens::Between(m_text, m_value, value, m_duration, [this](int shown) { InitializeValue(shown); })
                  .SetEase(engine::Ease::Linear)
                  .Unscaled();
}

}  // namespace Utilities
