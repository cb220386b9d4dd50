#pragma once

namespace engine {

/// While one exists, game time stands still and `Time::Scale` reads 0. The scale that was set last, before or
/// meanwhile, holds again afterwards, so it does not disturb whoever owns the scale.
class TimeFreeze {
public:
    TimeFreeze();
    TimeFreeze(const TimeFreeze&) = delete;
    TimeFreeze& operator=(const TimeFreeze&) = delete;
    ~TimeFreeze();
};

}  // namespace engine
