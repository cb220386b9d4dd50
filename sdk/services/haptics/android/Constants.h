// The numbers are the system's.
#pragma once

namespace ZandrelGames::VibrationModule::Android {

// The values are cast to int and handed to the device, so the jump from 2 to 5 must stay.
enum class VibrationEffectConstants {
    EFFECT_CLICK = 0,
    EFFECT_DOUBLE_CLICK = 1,
    EFFECT_TICK = 2,
    EFFECT_HEAVY_CLICK = 5
};

enum class HapticFeedbackConstants {
    LONG_PRESS = 0,
    VIRTUAL_KEY = 1,
    KEYBOARD_PRESS = 3,
    // An alias: the two names compare equal and cannot both be cases of one switch.
    KEYBOARD_TAP = KEYBOARD_PRESS,
    CLOCK_TICK = 4,
    CONTEXT_CLICK = 6,
    KEYBOARD_RELEASE = 7,
    VIRTUAL_KEY_RELEASE = 8,
    TEXT_HANDLE_MOVE = 9,
    GESTURE_START = 12,
    GESTURE_END = 13,
    CONFIRM = 16,
    REJECT = 17,
};

// Only the first number is written and the others count up to 8, so inserting or reordering a name
// changes what is sent.
enum class VibrationEffectCompositionConstants {
    PRIMITIVE_CLICK = 1,
    PRIMITIVE_THUD,
    PRIMITIVE_SPIN,
    PRIMITIVE_QUICK_RISE,
    PRIMITIVE_SLOW_RISE,
    PRIMITIVE_QUICK_FALL,
    PRIMITIVE_TICK,
    PRIMITIVE_LOW_TICK,
};

}  // namespace ZandrelGames::VibrationModule::Android
