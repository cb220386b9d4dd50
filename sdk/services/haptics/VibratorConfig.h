#pragma once

#include "sdk/foundation/framework/lifecycle/ModuleConfig.h"
#include "sdk/services/haptics/VibrationType.h"
#include "sdk/services/haptics/android/Constants.h"

#include <map>
#include <vector>

namespace ZandrelGames::VibrationModule {

/// One step of a pattern.
struct VibrationSequence {
    VibrationModule::VibrationType VibrationType = VibrationType::Soft;
    /// Seconds of game time after the step before.
    float Delay = 0;

    static void Describe(engine::Fields<VibrationSequence>& fields);
};

class VibratorConfig : public Nubrel::ModuleConfig {
public:
    std::map<VibrationPreset, std::vector<VibrationSequence>> AndroidVibrationPresetFallbacks;
    std::map<VibrationType, Android::VibrationEffectConstants> AndroidVibrationEffectFallbacks;
    /// What stands for each effect on a device that has no predefined ones.
    std::map<Android::VibrationEffectConstants, Android::HapticFeedbackConstants> AndroidHapticFeedbackFallbacks;
    /// In milliseconds.
    std::int64_t DefaultVibrationDuration = 150;

    VibratorConfig();
    static void Describe(engine::Fields<VibratorConfig>& fields);

    bool InternetRequired() const override { return false; }
};

}  // namespace ZandrelGames::VibrationModule
