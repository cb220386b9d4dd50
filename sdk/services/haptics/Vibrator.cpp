/*
 * Turns a type or a preset into vibration by way of the configuration's tables. A preset gives a
 * sequence, and each of its steps is scheduled as a Vibrate call of its own. A type gives a
 * predefined effect, or goes by haptic feedback where the API level has none.
 */
#include "sdk/services/haptics/Vibrator.h"

#include "sdk/services/haptics/VibratorDebugger.h"
#include "sdk/services/haptics/android/VibrationEffect.h"

namespace ZandrelGames::VibrationModule {

namespace {

using Android::VibrationEffect;

/// Null, with an error line, when the configuration lacks the entry.
template <class Key, class T>
const T* LookUp(const std::map<Key, T>& table, Key key) {
    if (const auto found = table.find(key); found != table.end()) return &found->second;
    Vibrator::Instance().Logger().ErrorFormat("VibratorConfig has no entry for {0}", key);
    return nullptr;
}

}  // namespace

void Vibrator::Inject() {
    Instance().InitializeDebugger();
    Instance().AutoInitialize();
}

bool Vibrator::CanVibrate() {
    return VibrationEffect::CanVibrate();
}

void Vibrator::Vibrate(VibrationType type) {
    if (!Enabled()) return;
    const auto* effect = LookUp(Config().AndroidVibrationEffectFallbacks, type);
    // True means only that the API level has predefined effects, so a device that fails to play
    // one does not reach the fallback below.
    if (!effect || VibrationEffect::VibratePredefined(*effect)) return;
    const auto* key = LookUp(Config().AndroidHapticFeedbackFallbacks, *effect);
    if (key && Android::HapticFeedback::Feedback(*key)) {
        VibrationEffect::VibrateOneShot(Config().DefaultVibrationDuration, VibrationEffect::DEFAULT_AMPLITUDE);
    }
}

void Vibrator::VibratePreset(VibrationPreset preset) {
    if (!Enabled()) return;
    if (const auto* sequence = LookUp(Config().AndroidVibrationPresetFallbacks, preset)) VibrateSequence(*sequence);
}

void Vibrator::VibrateSequence(const std::vector<VibrationSequence>& sequence) {
    if (!Enabled()) return;
    float time = 0;
    for (const VibrationSequence& step : sequence) {
        time += step.Delay;
        // Delays add up, so 0, 0.15 and 0.15 play at 0, 0.15 and 0.30 seconds. Vibrate checks the
        // switch again, so turning it off midway silences the remaining steps.
        engine::Scheduler::After(std::max(time, 0.f), [type = step.VibrationType] { Vibrate(type); });
    }
}

}  // namespace ZandrelGames::VibrationModule
