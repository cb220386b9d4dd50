/*
 * Implements tick-based spans and dates: their arithmetic, parsing, formatting and saved form.
 * Calendar fields are worked out from the ticks on demand through std::chrono, whose days start at
 * 1970 instead of year 1. Both Parse methods drive a Scanner that records failure and is asked
 * once at the end, and both ToString methods share ExpandPattern, each supplying its own letters.
 * The current time and the UTC offset come from Clock, so a virtual clock governs them as well.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDaysToUnixEpoch = 719'162;
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;
// Also the limit on the negative side, as its negation; the lowest 64-bit value has no positive
// counterpart.
constexpr std::int64_t kLongestSpan = std::numeric_limits<std::int64_t>::max();
constexpr int kFractionDigits = 7;
constexpr int kKindShift = 62;
constexpr std::int64_t kTicksMask = (std::int64_t{1} << kKindShift) - 1;

chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysToUnixEpoch));
}

chrono::year_month_day CalendarDate(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

std::string Padded(std::int64_t number, std::size_t width) {
    return fmt::format("{:0{}}", number, width);
}

/// The text for a run of one of the letters that both kinds of pattern share.
std::optional<std::string> ShowTimeOfDay(TimeSpan time, char letter, std::size_t length) {
    switch (letter) {
        case 'm': return Padded(time.Minutes(), length);
        case 's': return Padded(time.Seconds(), length);
        // Padding to seven digits first keeps leading zeros, and cutting truncates without
        // rounding: 500,000 ticks are "0500000", so "ff" shows "05".
        case 'f': return Padded(time.Ticks() % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, length);
        default: return std::nullopt;
    }
}

std::string ExpandPattern(std::string_view pattern,
                          const std::function<std::optional<std::string>(char letter, std::size_t length)>& show) {
    std::string text;
    while (!pattern.empty()) {
        // A run that reaches the end of the pattern yields npos, hence the limit.
        std::size_t length = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        if (pattern[0] == '\\') {
            // The character after a backslash is copied as it is; a backslash at the very end adds
            // nothing.
            text += pattern.substr(1, 1);
            length = 2;
        } else if (pattern[0] == '\'') {
            // Counts both quotes: 'at' has length 4, of which the inner 2 are copied. Without a
            // closing quote the rest of the pattern is literal, and the length is one too many
            // until it is limited below.
            length = std::min(pattern.find('\'', 1), pattern.size()) + 1;
            text += pattern.substr(1, length - 2);
        } else {
            // Letters that `show` does not know, and separators, are copied unchanged.
            text += show(pattern[0], length).value_or(std::string(pattern.substr(0, length)));
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return text;
}

/// Reads numbers and separators off the front of a text, remembering whether anything was not as expected.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_rest(text) {}

    bool Skip(char expected) {
        if (!m_rest.starts_with(expected)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    int Number(int limit) {
        const std::size_t digits = CountDigits();
        std::int64_t number = 0;
        // Stopping at limit + 1 keeps a long run of digits from overflowing while still marking it
        // as too large: with a limit of 59, "575" ends as 60 and fails.
        for (char digit : m_rest.substr(0, digits))
            number = std::min<std::int64_t>(number * 10 + digit - '0', limit + 1);
        m_rest.remove_prefix(digits);
        m_failed |= digits == 0 || number > limit;
        return static_cast<int>(number);
    }

    int NumberAfter(char separator, int limit) {
        m_failed |= !Skip(separator);
        return Number(limit);
    }

    /// "hh:mm[:ss[.fffffff]]"
    TimeSpan TimeOfDay() {
        const int hours = Number(23);
        const int minutes = NumberAfter(':', 59);
        const int seconds = Skip(':') ? Number(59) : 0;
        return TimeSpan(hours, minutes, seconds) + TimeSpan(Skip('.') ? FractionTicks() : 0);
    }

    bool MatchedWhole() const { return !m_failed && m_rest.empty(); }

private:
    std::size_t CountDigits() const { return std::min(m_rest.find_first_not_of("0123456789"), m_rest.size()); }

    std::int64_t FractionTicks() {
        // Counted before Number consumes the digits. For ".25" it is 2, so 25 gains five zeros and
        // becomes 2,500,000 ticks, a quarter of a second.
        std::size_t digits = CountDigits();
        m_failed |= digits > kFractionDigits;
        std::int64_t ticks = Number(TimeSpan::kTicksPerSecond - 1);
        for (; digits < kFractionDigits; ++digits) ticks *= 10;
        return ticks;
    }

    std::string_view m_rest;
    bool m_failed = false;
};

chrono::year_month_day ScanDate(Scanner& scanner, bool monthFirst) {
    // Each part is read in its own statement because the scanner must move through the text in
    // order. The limits still let through dates such as 30 February, which the caller has to
    // reject.
    const int first = scanner.Number(monthFirst ? 12 : 9999);
    const int second = scanner.NumberAfter(monthFirst ? '/' : '-', 31);
    const int third = scanner.NumberAfter(monthFirst ? '/' : '-', monthFirst ? 9999 : 31);
    return monthFirst ? CalendarDate(third, first, second) : CalendarDate(first, second, third);
}

std::int64_t TicksAt(chrono::year_month_day date) {
    return (chrono::sys_days(date).time_since_epoch().count() + kDaysToUnixEpoch) * TimeSpan::kTicksPerDay;
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    const double ticks = count * static_cast<double>(ticksPerUnit);
    if (std::isnan(ticks)) return {};
    // As a double the limit rounds up to 2^63, so this catches each value that llround could not
    // represent.
    if (std::abs(ticks) >= static_cast<double>(kLongestSpan)) return TimeSpan(ticks > 0 ? kLongestSpan : -kLongestSpan);
    return TimeSpan(std::llround(ticks));
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    // This many days is about 8.64e18 ticks, which still fits in 64 bits.
    constexpr int kMostDays = 10'000'000;
    Scanner scanner(text);
    const bool negative = scanner.Skip('-');
    TimeSpan span;
    // A dot ahead of the first colon ends a day count, as in "1.02:03"; a later one starts the
    // fraction, as in "02:03:04.5".
    if (text.find('.') < text.find(':')) {
        span = FromDays(scanner.Number(kMostDays));
        scanner.Skip('.');
    }
    span = span + scanner.TimeOfDay();
    if (!scanner.MatchedWhole()) return std::nullopt;
    return negative ? -span : span;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    const TimeSpan length = m_ticks < 0 ? -*this : *this;
    if (pattern.empty()) {
        // Builds a pattern and calls this method again with it. The sign is literal text there, so
        // a caller's own pattern shows a negative span without one. Minus 1.5 s gives
        // "-00:00:01.5000000".
        const std::string plain = fmt::format("{}{}hh:mm:ss{}", m_ticks < 0 ? "-" : "", length.Days() > 0 ? "d." : "",
                                              m_ticks % kTicksPerSecond != 0 ? ".fffffff" : "");
        return ToString(plain);
    }
    return ExpandPattern(pattern, [length](char letter, std::size_t count) -> std::optional<std::string> {
        if (letter == 'd') return Padded(length.Days(), count);
        if (letter == 'h') return Padded(length.Hours(), count);
        return ShowTimeOfDay(length, letter, count);
    });
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // Only two spans of the same sign can overflow, so the sign of either tells which limit to
    // use.
    if (__builtin_add_overflow(m_ticks, other.m_ticks, &sum)) sum = m_ticks > 0 ? kLongestSpan : -kLongestSpan;
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-() const {
    return TimeSpan(-std::max(m_ticks, -kLongestSpan));
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : m_ticks(std::clamp<std::int64_t>(ticks, 0, kLastTick)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksAt(CalendarDate(year, month, day)) + TimeSpan(hour, minute, second).Ticks(), kind) {}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return Clock::Instance().UtcNow();
}

DateTime DateTime::MaxValue() {
    return DateTime(kLastTick);
}

DateTime DateTime::UnixEpoch() {
    return DateTime(kDaysToUnixEpoch * TimeSpan::kTicksPerDay, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    // A slash anywhere in the text selects the month-first form.
    const chrono::year_month_day date = ScanDate(scanner, text.find('/') != text.npos);
    const TimeSpan time = scanner.Skip('T') || scanner.Skip(' ') ? scanner.TimeOfDay() : TimeSpan();
    const DateTimeKind kind = scanner.Skip('Z') ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    // ok() refuses days that the month lacks, and the year check refuses year 0, which std::chrono
    // accepts.
    if (!scanner.MatchedWhole() || !date.ok() || date.year() < chrono::year(1)) return std::nullopt;
    return DateTime(TicksAt(date) + time.Ticks(), kind);
}

std::int64_t DateTime::ToBinary() const {
    // Saving UTC ticks lets a local time name the same instant when it is read back under another
    // offset.
    const std::int64_t ticks = m_kind == DateTimeKind::Local ? ToUniversalTime().m_ticks : m_ticks;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(m_kind) << kKindShift) | ticks;
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
    const std::int64_t ticks = binary & kTicksMask;
    if (ticks > kLastTick) return std::nullopt;
    // Local is kind 2, which sets the sign bit, so a negative number holds UTC ticks to be made
    // local again. Saved data depends on the order of DateTimeKind.
    if (binary < 0) return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
    return DateTime(ticks, static_cast<DateTimeKind>(binary >> kKindShift));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(m_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(m_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(m_ticks).day()));
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) return *this;
    // An unspecified time is taken as local here, but as UTC in ToLocalTime.
    return DateTime(m_ticks - Clock::Instance().UtcOffset().Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) return *this;
    return DateTime(m_ticks + Clock::Instance().UtcOffset().Ticks(), DateTimeKind::Local);
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty()) pattern = "MM/dd/yyyy HH:mm:ss";
    return ExpandPattern(pattern, [this](char letter, std::size_t count) -> std::optional<std::string> {
        switch (letter) {
            // One or two letters show the year within its century: for 2024, "yy" gives 24 and
            // "yyyy" gives 2024.
            case 'y': return Padded(count <= 2 ? Year() % 100 : Year(), count);
            case 'M': return Padded(Month(), count);
            case 'd': return Padded(Day(), count);
            case 'H': return Padded(Hour(), count);
            // Maps to 1 to 12: hour 0 gives 12, and 13 gives 1.
            case 'h': return Padded((Hour() + 11) % 12 + 1, count);
            default: return ShowTimeOfDay(TimeOfDay(), letter, count);
        }
    });
}

}  // namespace engine
