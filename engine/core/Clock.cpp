/*
 * Tells elapsed and wall time from the machine or, given a virtual start, from the number of
 * frames begun. After 96 virtual frames of 1/48 s, both have moved on by 2 s. Shifts apply to the
 * wall time alone.
 */
#include "engine/core/Clock.h"

#include "engine/core/PerRun.h"

#include <ctime>

namespace engine {

Clock::Clock(std::optional<DateTime> virtualStart) : m_virtualStart(virtualStart) {}

Clock& Clock::Instance() {
    return PerRun<Clock>::Get();
}

double Clock::SecondsSinceLaunch() const {
    if (IsVirtual()) return static_cast<double>(m_frames) * kVirtualFrameSeconds;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_launch).count();
}

DateTime Clock::UtcNow() const {
    if (IsVirtual()) {
        return DateTime(m_virtualStart->Ticks(), DateTimeKind::Utc).AddSeconds(SecondsSinceLaunch()) + m_wallShift;
    }
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    // The system clock's period depends on the platform, so it is converted to 100 ns ticks first.
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count()) + m_wallShift;
}

TimeSpan Clock::UtcOffset() const {
    if (IsVirtual()) return {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC and includes summer time.
    return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

}  // namespace engine
