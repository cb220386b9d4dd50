#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time, in ticks of 100 ns. Arithmetic saturates.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : m_ticks(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    static TimeSpan FromMilliseconds(double count) { return FromUnits(count, kTicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return FromUnits(count, kTicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return FromUnits(count, kTicksPerMinute); }
    static TimeSpan FromHours(double count) { return FromUnits(count, kTicksPerHour); }
    static TimeSpan FromDays(double count) { return FromUnits(count, kTicksPerDay); }
    /// Reads "[-][d.]hh:mm[:ss[.fffffff]]".
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return m_ticks; }
    int Days() const { return static_cast<int>(m_ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(m_ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(m_ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(m_ticks / kTicksPerSecond % 60); }
    double TotalDays() const { return static_cast<double>(m_ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(m_ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(m_ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(m_ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(m_ticks) / kTicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]", or a pattern of d, h, m, s and f runs with literal text between ("hh\\:mm\\:ss").
    std::string ToString(std::string_view pattern = {}) const;

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    TimeSpan operator-() const;

private:
    static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);

    std::int64_t m_ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A calendar date and time of day, in ticks of 100 ns since the start of year 1. It stays within the years 1 to 9999,
/// and compares by ticks alone.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// The application's wall clock.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();

    /// Reads "yyyy-MM-dd" or "MM/dd/yyyy", with an optional time of day after a blank or a T, and an optional Z.
    static std::optional<DateTime> Parse(std::string_view text);

    /// The 64-bit form that saved data holds: the kind in the top two bits, and for a local time the UTC ticks.
    std::int64_t ToBinary() const;
    static std::optional<DateTime> FromBinary(std::int64_t binary);

    std::int64_t Ticks() const { return m_ticks; }
    DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::kTicksPerDay); }

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// "MM/dd/yyyy HH:mm:ss", or a pattern of y, M, d, H, h, m, s and f runs with literal text between.
    std::string ToString(std::string_view pattern = {}) const;

    bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    auto operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }
    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(m_ticks) + span).Ticks(), m_kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }

private:
    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

}  // namespace engine
