/*
 * Fills the vibrator's debug panel with a view of whether the device can vibrate and with groups
 * of buttons. Each button calls a haptic function with the value it is labelled with. The last two
 * groups call the Android layer directly, so they work even when the vibrator is switched off.
 */
#include "sdk/services/haptics/VibratorDebugger.h"

#include "sdk/services/haptics/android/VibrationEffect.h"

namespace ZandrelGames::VibrationModule {

namespace {

template <class Choice>
std::string Label(Choice choice) {
    return engine::EnumName(choice);
}

// KEYBOARD_TAP and KEYBOARD_PRESS are the same number, so a lookup by value cannot tell which name
// is wanted. Overload resolution prefers this function to the template for haptic keys.
std::string Label(Android::HapticFeedbackConstants key) {
    return key == Android::HapticFeedbackConstants::KEYBOARD_TAP ? "KEYBOARD_TAP" : engine::EnumName(key);
}

}  // namespace

template <class Choice, class Play>
void VibratorDebugger::AddButtons(const std::string& prefix, int firstPriority, const std::vector<Choice>& choices,
                                  Play play) {
    // Priorities count up from the first, so the three presets take 10 to 12. A group that
    // outgrows the gap to the next one's start would mix with it.
    for (int priority = firstPriority; const Choice choice : choices) {
        AddOptionalButton(
            prefix + Label(choice), [=] { play(choice); }, priority++);
    }
}

void VibratorDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    AddRequiredView<bool>("CanVibrate", &Vibrator::CanVibrate, {}, kFirstPriority + 5);
}

void VibratorDebugger::InitializeOptionalParameters() {
    using enum VibrationPreset;
    using enum Android::VibrationEffectConstants;
    using enum Android::HapticFeedbackConstants;
    AddButtons("Vibrate", 1, engine::EnumValues<VibrationType>(), &Vibrator::Vibrate);
    AddButtons("VibratePreset", 10, std::vector{Success, Warning, Error}, &Vibrator::VibratePreset);
    AddButtons("", 20, std::vector{EFFECT_CLICK, EFFECT_TICK, EFFECT_HEAVY_CLICK, EFFECT_DOUBLE_CLICK},
               &Android::VibrationEffect::VibratePredefined);
    AddButtons("HF_", 30,
               std::vector{LONG_PRESS, VIRTUAL_KEY, CONTEXT_CLICK, KEYBOARD_TAP, CLOCK_TICK, KEYBOARD_RELEASE,
                           TEXT_HANDLE_MOVE, GESTURE_START, GESTURE_END, CONFIRM, REJECT, VIRTUAL_KEY_RELEASE},
               &Android::HapticFeedback::Feedback);
}

}  // namespace ZandrelGames::VibrationModule
