/*
 * Plays effects, waveforms, compositions and haptic feedback through the device's vibrator
 * service, choosing the call by API level. Effect objects go through Play, which refuses on levels
 * without them; one-shots and plain waveforms then turn to the legacy calls. Calls that play or
 * cancel run inside Attempt, which turns a vendor error into a log line and false.
 */
#include "sdk/services/haptics/android/VibrationEffect.h"

#include "platform/device/DeviceInfo.h"
#include "platform/ports/VendorError.h"
#include "platform/ports/android/VibratorService.h"
#include "sdk/foundation/logging/Extensions.h"

namespace ZandrelGames::VibrationModule::Android {

namespace {

using namespace platform::VibrationEffects;
using platform::VibratorService;

constexpr int kFullAmplitude = 255;
constexpr int kLastApiLevelThatOverridesSetting = 32;

VibratorService& Device() {
    return platform::Port<VibratorService>::Get();
}

// Only vendor errors are caught; any other exception reaches the caller.
bool Attempt(std::string_view function, const engine::Action& call) {
    try {
        call();
        return true;
    } catch (const platform::VendorError& error) {
        Utilities::Extensions::Log(error, engine::Format("Error occurred while calling \"{0}\"", function));
        return false;
    }
}

template <class... Args>
bool VibrateDevice(const Args&... arguments) {
    // Without a vibrator the call is not attempted, so the result is false with nothing logged.
    return CommonClasses::HasVibrator() && Attempt("vibrate", [&] { Device().Vibrate(arguments...); });
}

bool Play(const Any& effect) {
    return CommonClasses::SupportVibrationEffect() && VibrateDevice(effect);
}

// Lets -1 through as the default and 0 to 255 as strengths; -2 and 256 throw.
void CheckAmplitude(int amplitude) {
    if (amplitude < VibrationEffect::DEFAULT_AMPLITUDE || amplitude > kFullAmplitude) {
        throw std::out_of_range("amplitude must be between -1 and 255");
    }
}

}  // namespace

int CommonClasses::SDKVersion() {
    return platform::DeviceInfo::Current().apiLevel;
}

bool CommonClasses::HasVibrator() {
    return Device().HasVibrator();
}

bool CommonClasses::HasAmplitudeControl() {
    // The order matters: the device is asked about amplitudes only on levels that have effect
    // objects.
    return SupportVibrationEffect() && HasVibrator() && Device().HasAmplitudeControl();
}

bool CommonClasses::SupportVibrationEffect() {
    return SDKVersion() >= OneShot::kApiLevel;
}

bool CommonClasses::SupportPredefinedEffect() {
    return SDKVersion() >= Predefined::kApiLevel;
}

bool CommonClasses::SupportVibrationCompositionEffect() {
    return SDKVersion() >= Composition::kApiLevel;
}

bool CommonClasses::SupportOverrideGlobalSetting() {
    return SDKVersion() <= kLastApiLevelThatOverridesSetting;
}

bool VibrationEffect::VibratePredefined(VibrationEffectConstants effectID) {
    if (!CommonClasses::SupportPredefinedEffect()) return false;
    // The result is dropped, so a failed play still returns true and sets off no fallback in the
    // caller.
    Play(Predefined{static_cast<int>(effectID)});
    return true;
}

bool VibrationEffect::VibrateOneShot(std::int64_t milliseconds, int amplitude) {
    // Checked before the device is consulted, so a bad value throws even where the amplitude would
    // not be used.
    CheckAmplitude(amplitude);
    // Without amplitude control every value becomes 255, the default included. The legacy call
    // gets the duration alone. It is tried after any failed play, not only on old levels.
    return Play(OneShot{milliseconds, CommonClasses::HasAmplitudeControl() ? amplitude : kFullAmplitude}) ||
           LegacyVibration::VibrateInternal(milliseconds);
}

bool VibrationEffect::VibrateWaveform(const std::vector<std::int64_t>& timings, int repeat) {
    return Play(Waveform{timings, {}, repeat}) || LegacyVibration::VibrateInternal(timings, repeat);
}

bool VibrationEffect::VibrateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                                      int repeat) {
    // Without amplitude control the list is dropped unchecked and the timings play alone, with the
    // legacy call behind them. With it, all amplitudes are checked before anything plays, and
    // there is no legacy fallback.
    if (!CommonClasses::HasAmplitudeControl()) return VibrateWaveform(timings, repeat);
    std::ranges::for_each(amplitudes, CheckAmplitude);
    return Play(Waveform{timings, amplitudes, repeat});
}

void VibrationEffect::Cancel() {
    Attempt("cancel", [] { Device().Cancel(); });
}

bool LegacyVibration::VibrateInternal(std::int64_t milliseconds) {
    return VibrateDevice(milliseconds);
}

bool LegacyVibration::VibrateInternal(const std::vector<std::int64_t>& pattern, int repeat) {
    return VibrateDevice(pattern, repeat);
}

bool HapticFeedback::Feedback(HapticFeedbackConstants key) {
    // Up to level 32 the flag asks to ignore the user's global setting; from 33 on no flag is
    // passed.
    const int flags = CommonClasses::SupportOverrideGlobalSetting() ? VibratorService::kIgnoreGlobalSetting : 0;
    return Attempt("performHapticFeedback", [&] { Device().PerformHapticFeedback(static_cast<int>(key), flags); });
}

void VibrationEffectComposition::VibrateComposite(const std::vector<CompositeVibration>& compositeVibrations) {
    if (!CommonClasses::SupportVibrationCompositionEffect()) return;
    Composition composition;
    for (const CompositeVibration& each : compositeVibrations) {
        // A delay without a scale is left out: a delay of 50 with no scale is sent with neither.
        composition.primitives.push_back(
            {static_cast<int>(each.PrimitiveID), each.scale, each.scale ? each.delay : std::nullopt});
    }
    Play(composition);
}

}  // namespace ZandrelGames::VibrationModule::Android
