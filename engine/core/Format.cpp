/*
 * Turns values into text in two layers. `FormatValues` walks the format string and hands each
 * placeholder to `FillPlaceholder`, which picks the argument and lets `FormatValue` print it. For
 * a number with a pattern, the pattern is first parsed into a `NumberStyle`, from which
 * `FormatNumber` builds the text; other values go by their kind, and lists and maps come out as
 * JSON.
 */
#include "engine/core/Format.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// What a letter pattern and a picture both boil down to. The views point into the pattern, which
// must outlive the style.
struct NumberStyle {
    int leastWholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

// The picture's first run of `0`, `#`, `,` and `.` shapes the number, and the text around it
// becomes prefix and suffix. "#,0.##" gives at least one whole digit, up to two decimals, and
// grouping.
NumberStyle ParsePicture(std::string_view picture) {
    const std::size_t first = std::min(picture.find_first_of("0#"), picture.size());
    const std::size_t end = std::min(picture.find_first_not_of("0#,.", first), picture.size());
    const std::string_view digits = picture.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    return {.leastWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .leastDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
            .mostDecimals = static_cast<int>(decimals.size()),
            .grouped = whole.find(',') != whole.npos,
            .prefix = picture.substr(0, first),
            .suffix = picture.substr(end)};
}

NumberStyle ParseStyle(std::string_view pattern) {
    constexpr int kMostDigits = 30;
    const std::string letter = ToUpper(pattern.substr(0, 1));
    const std::optional<int> count = ParseNumber<int>(pattern.substr(1));
    // A count that does not parse falls back to two decimals for "F" and "N", and to one digit for
    // "D".
    const auto digits = [&](int otherwise) { return std::clamp(count.value_or(otherwise), 0, kMostDigits); };
    if (letter == "D") return {.leastWholeDigits = digits(1)};
    if (letter != "F" && letter != "N") return ParsePicture(pattern);
    return {.leastDecimals = digits(2), .mostDecimals = digits(2), .grouped = letter == "N"};
}

/// A long double holds every whole number of 64 bits exactly, signed or not.
long double Magnitude(const Value& number) {
    if (number.Is(Value::Kind::ULong)) return static_cast<long double>(number.AsULong());
    // Widening comes before `abs`, because the lowest signed 64-bit number has no positive
    // counterpart in its own type.
    if (number.IsInteger()) return std::abs(static_cast<long double>(number.AsLong()));
    return std::abs(static_cast<long double>(number.AsDouble()));
}

/// The magnitude in plain digits, halves rounded away from zero.
std::string RoundedDigits(const Value& number, int decimals) {
    const long double unit = std::pow(10.0L, decimals);
    // Formatting alone would round exact halves to even; rounding first turns 0.125 at two
    // decimals into 12.5, then 13, then 0.13.
    return fmt::format("{:.{}f}", std::round(Magnitude(number) * unit) / unit, decimals);
}

std::string FormatNumber(const Value& number, const NumberStyle& style) {
    const std::string digits = RoundedDigits(number, style.mostDecimals);
    std::string whole = digits.substr(0, digits.find('.'));
    std::string decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    // A number that rounds to zero loses its sign: -0.001 under "F2" is "0.00".
    const bool negative = number.AsDouble() < 0 && digits.find_first_not_of("0.") != digits.npos;

    // When no whole digit is required a zero is left out, so "#.##" shows 0.5 as ".5"; otherwise
    // the padding puts it back.
    if (whole == "0") whole.clear();
    while (std::ssize(whole) < style.leastWholeDigits) whole.insert(0, "0");
    // 1234567 takes a comma at 4, then at 1, to give "1,234,567"; stopping above 0 prevents a
    // leading one.
    for (auto at = std::ssize(whole) - 3; style.grouped && at > 0; at -= 3) whole.insert(at, ",");
    while (std::ssize(decimals) > style.leastDecimals && decimals.back() == '0') decimals.pop_back();
    return fmt::format("{}{}{}{}{}{}", negative ? "-" : "", style.prefix, whole, decimals.empty() ? "" : ".", decimals,
                       style.suffix);
}

/// The text for what stands between a placeholder's braces, if it names an argument.
std::optional<std::string> FillPlaceholder(std::string_view placeholder, std::span<const Value> arguments) {
    const std::string_view number = placeholder.substr(0, placeholder.find(':'));
    const std::optional<std::size_t> index = ParseNumber<std::size_t>(number);
    if (!index || *index >= arguments.size()) return std::nullopt;
    return FormatValue(arguments[*index], placeholder.substr(std::min(number.size() + 1, placeholder.size())));
}

}  // namespace

std::string FormatValue(const Value& value, std::string_view pattern) {
    if (value.IsNumber() && !pattern.empty()) return FormatNumber(value, ParseStyle(pattern));
    using Kind = Value::Kind;
    switch (value.GetKind()) {
        case Kind::None: return {};
        case Kind::Bool: return value.AsBool() ? "True" : "False";
        case Kind::Short:
        case Kind::Int:
        case Kind::UInt:
        case Kind::Long: return fmt::to_string(value.AsLong());
        case Kind::ULong: return fmt::to_string(value.AsULong());
        case Kind::Float: return fmt::to_string(value.AsFloat());
        case Kind::Double: return fmt::to_string(value.AsDouble());
        case Kind::String: return value.AsString();
        case Kind::DateTime: return value.AsDateTime().ToString(pattern);
        case Kind::TimeSpan: return value.AsTimeSpan().ToString(pattern);
        case Kind::List:
        case Kind::Map: break;
    }
    return ToJson(value);
}

std::string FormatValues(std::string_view format, std::span<const Value> arguments) {
    std::string text;
    while (!format.empty()) {
        const std::size_t close = format[0] == '{' ? format.find('}') : format.npos;
        // In "{{0}}" the text up to the first closing brace is "{0", which is no number, so the
        // doubled braces are handled below and the result is "{0}".
        const auto filled =
            close == format.npos ? std::nullopt : FillPlaceholder(format.substr(1, close - 1), arguments);
        if (filled) {
            // Filled-in text is not scanned again, so braces inside an argument come out as they
            // are.
            text += *filled;
            format.remove_prefix(close + 1);
        } else {
            text += format[0];
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace engine
