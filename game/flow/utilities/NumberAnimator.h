#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace Utilities {

/// Counts the number in a label up or down, in real time.
class NumberAnimator {
public:
    using Formatter = std::function<std::string(int)>;

    /// Without a formatter, numbers show with group separators.
    NumberAnimator(Ref<engine::Text> text, float updateDuration, Formatter formatter = {});
    NumberAnimator(const NumberAnimator&) = delete;
    NumberAnimator& operator=(const NumberAnimator&) = delete;
    ~NumberAnimator() { m_tween.Kill(); }

    /// The number shown.
    int Value() const { return m_value; }
    void InitializeValue(int value);
    /// Counts on from the number shown.
    void UpdateValue(int value);
    /// A handler for a `Subject<int>`: shows the first value at once and counts to the later ones.
    void Follow(bool init, int value) { init ? InitializeValue(value) : UpdateValue(value); }

private:
    Ref<engine::Text> m_text;
    float m_duration;
    Formatter m_formatter;
    engine::Tween m_tween;
    int m_value = 0;
};

}  // namespace Utilities
