/*
 * Fills the default tables that lead from preset to steps, from type to predefined effect and from
 * effect to haptic feedback, and registers the fields by name.
 */
#include "sdk/services/haptics/VibratorConfig.h"

namespace ZandrelGames::VibrationModule {

void VibrationSequence::Describe(engine::Fields<VibrationSequence>& fields) {
    fields.Add("VibrationType", &VibrationSequence::VibrationType);
    fields.Add("Delay", &VibrationSequence::Delay);
}

VibratorConfig::VibratorConfig() {
    using enum VibrationType;
    using enum Android::VibrationEffectConstants;
    using enum Android::HapticFeedbackConstants;
    // A gap after the step before, not an offset from the start: the three hits of Error fall at
    // 0, 0.15 and 0.30 seconds.
    constexpr float kBeat = 0.15f;
    AndroidVibrationPresetFallbacks = {
        {VibrationPreset::Success, {{Light, 0}, {Heavy, kBeat}}},
        {VibrationPreset::Warning, {{Heavy, 0}, {Light, kBeat}}},
        {VibrationPreset::Error, {{Heavy, 0}, {Heavy, kBeat}, {Heavy, kBeat}}},
    };
    // Every type needs an entry, since Vibrate logs an error and plays nothing without one. Soft,
    // Selection and Light share one effect and feel alike.
    AndroidVibrationEffectFallbacks = {
        {Soft, EFFECT_TICK},    {Selection, EFFECT_TICK},    {Light, EFFECT_TICK},
        {Medium, EFFECT_CLICK}, {Rigid, EFFECT_HEAVY_CLICK}, {Heavy, EFFECT_HEAVY_CLICK},
    };
    // Covers each effect the table above can yield. EFFECT_DOUBLE_CLICK is not among its values,
    // but a changed configuration may use it.
    AndroidHapticFeedbackFallbacks = {
        {EFFECT_TICK, LONG_PRESS},
        {EFFECT_DOUBLE_CLICK, VIRTUAL_KEY},
        {EFFECT_CLICK, VIRTUAL_KEY},
        {EFFECT_HEAVY_CLICK, VIRTUAL_KEY},
    };
}

void VibratorConfig::Describe(engine::Fields<VibratorConfig>& fields) {
    fields.Extends<ModuleConfig>();
    fields.Add("Enabled", &VibratorConfig::Enabled);
    fields.Add("AndroidVibrationPresetFallbacks", &VibratorConfig::AndroidVibrationPresetFallbacks);
    fields.Add("AndroidVibrationEffectFallbacks", &VibratorConfig::AndroidVibrationEffectFallbacks);
    fields.Add("AndroidHapticFeedbackFallbacks", &VibratorConfig::AndroidHapticFeedbackFallbacks);
    fields.Add("DefaultVibrationDuration", &VibratorConfig::DefaultVibrationDuration);
}

}  // namespace ZandrelGames::VibrationModule
