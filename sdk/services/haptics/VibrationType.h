/*
 * Names the single effects and the presets that key the vibrator's tables.
 */
#pragma once

namespace ZandrelGames::VibrationModule {

enum class VibrationType { Soft, Selection, Light, Medium, Rigid, Heavy };
enum class VibrationPreset { Warning, Error, Success };

}  // namespace ZandrelGames::VibrationModule
