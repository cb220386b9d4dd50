#pragma once

#include "engine/core/DateTime.h"

#include <chrono>
#include <optional>

namespace engine {

/// The application's only source of real and wall time: the machine's, or a virtual one that moves a fixed step each
/// frame so that a run repeats exactly.
class Clock {
public:
    static constexpr double kVirtualFrameSeconds = 1.0 / 48;

    /// With `virtualStart`, a virtual clock whose wall time begins there, in a time zone equal to UTC.
    explicit Clock(std::optional<DateTime> virtualStart = {});

    static Clock& Instance();

    bool IsVirtual() const { return m_virtualStart.has_value(); }
    double SecondsSinceLaunch() const;
    DateTime UtcNow() const;
    /// Local time minus UTC.
    TimeSpan UtcOffset() const;

    void BeginFrame() { ++m_frames; }
    /// Sets the wall clock forward or back, as a player may. Real time is not affected.
    void ShiftWallTime(TimeSpan shift) { m_wallShift = m_wallShift + shift; }

private:
    std::optional<DateTime> m_virtualStart;
    std::chrono::steady_clock::time_point m_launch = std::chrono::steady_clock::now();
    std::int64_t m_frames = 0;
    TimeSpan m_wallShift;
};

}  // namespace engine
