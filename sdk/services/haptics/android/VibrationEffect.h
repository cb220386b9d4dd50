// The vibrator as each API level offers it. A call that the device fails is logged, and counts as not played.
#pragma once

#include "sdk/services/haptics/android/Constants.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ZandrelGames::VibrationModule::Android {

/// What this device can do.
class CommonClasses {
public:
    static int SDKVersion();
    static bool HasVibrator();
    static bool HasAmplitudeControl();
    static bool SupportVibrationEffect();
    static bool SupportPredefinedEffect();
    static bool SupportVibrationCompositionEffect();
    static bool SupportOverrideGlobalSetting();
};

/// Amplitudes run from 0 to 255, or are `DEFAULT_AMPLITUDE`; any other throws `std::out_of_range`.
class VibrationEffect {
public:
    static constexpr int DEFAULT_AMPLITUDE = -1;

    static bool CanVibrate() { return CommonClasses::HasVibrator(); }
    /// Returns whether the API level has predefined effects, even when nothing could be played.
    static bool VibratePredefined(VibrationEffectConstants effectID);
    static bool VibrateOneShot(std::int64_t milliseconds, int amplitude);
    static bool VibrateWaveform(const std::vector<std::int64_t>& timings, int repeat);
    static bool VibrateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                                int repeat);
    static void Cancel();
};

class LegacyVibration {
public:
    static bool VibrateInternal(std::int64_t milliseconds);
    static bool VibrateInternal(const std::vector<std::int64_t>& pattern, int repeat);
};

class HapticFeedback {
public:
    static bool Feedback(HapticFeedbackConstants key);
};

class VibrationEffectComposition {
public:
    struct CompositeVibration {
        VibrationEffectCompositionConstants PrimitiveID;
        std::optional<float> scale;
        /// In milliseconds. It counts only together with a scale.
        std::optional<int> delay;
    };

    static void VibrateComposite(const std::vector<CompositeVibration>& compositeVibrations);
};

}  // namespace ZandrelGames::VibrationModule::Android
