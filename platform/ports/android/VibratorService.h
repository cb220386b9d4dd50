#pragma once

#include "platform/ports/Port.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

/// The effects that the system can play, each with the API level that introduced it.
namespace VibrationEffects {

struct OneShot {
    static constexpr int kApiLevel = 26;
    std::int64_t milliseconds = 0;
    int amplitude = 0;
};

struct Waveform {
    static constexpr int kApiLevel = 26;
    std::vector<std::int64_t> timings;
    /// When empty, the timings are off and on in turn.
    std::vector<int> amplitudes;
    /// The index to repeat from, or -1.
    int repeat = -1;
};

struct Predefined {
    static constexpr int kApiLevel = 29;
    int effectId = 0;
};

struct Composition {
    static constexpr int kApiLevel = 30;

    struct Primitive {
        int id = 0;
        std::optional<float> scale;
        std::optional<int> delay;
    };

    std::vector<Primitive> primitives;
};

using Any = std::variant<OneShot, Waveform, Predefined, Composition>;

}  // namespace VibrationEffects

/// The device's vibrator, and the haptic feedback of the application's view. A call that fails throws `VendorError`.
class VibratorService {
public:
    static constexpr int kIgnoreGlobalSetting = 2;

    virtual ~VibratorService() = default;

    virtual bool HasVibrator() = 0;
    virtual bool HasAmplitudeControl() = 0;
    virtual void Vibrate(const VibrationEffects::Any& effect) = 0;
    // These two work at every API level.
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
    virtual void PerformHapticFeedback(int key, int flags) = 0;
};

}  // namespace platform
