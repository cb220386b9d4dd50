#pragma once

#include "sdk/foundation/Foundation.h"
#include "sdk/services/haptics/VibratorConfig.h"

#include <optional>
#include <vector>

namespace ZandrelGames::VibrationModule {

class VibratorDebugger;

/// Haptic effects. They play whether or not the module has started, and one that fails is only logged.
class Vibrator final : public Module<Vibrator, VibratorConfig, VibratorDebugger> {
public:
    Vibrator() : Module("Vibrator") {}

    /// The load-time hook, before the first scene.
    static void Inject();

    /// The configuration's switch until it is set. It is not saved.
    static bool Enabled() { return Instance().m_enabled.value_or(Config().Enabled); }
    static void SetEnabled(bool enabled) { Instance().m_enabled = enabled; }
    static bool CanVibrate();

    static void Vibrate(VibrationType type);
    static void VibratePreset(VibrationPreset preset);
    static void VibrateSequence(const std::vector<VibrationSequence>& sequence);

private:
    void OnInitialize(ResultCallback setResult) override { setResult(InitializationResult::Initialized); }

    std::optional<bool> m_enabled;
};

}  // namespace ZandrelGames::VibrationModule
