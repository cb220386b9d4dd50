#pragma once

#include "sdk/foundation/framework/ModuleDebugger.h"
#include "sdk/services/haptics/Vibrator.h"

namespace ZandrelGames::VibrationModule {

/// A button for every type, preset, predefined effect and kind of haptic feedback.
class VibratorDebugger final : public Nubrel::ModuleDebugger<VibratorDebugger, Vibrator> {
private:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;

    template <class Choice, class Play>
    void AddButtons(const std::string& prefix, int firstPriority, const std::vector<Choice>& choices, Play play);
};

}  // namespace ZandrelGames::VibrationModule
