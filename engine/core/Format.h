#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Value.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
template <class T>
Value ToPrintable(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_base_of_v<std::exception, T>) {
        return value.what();
    } else if constexpr (requires { value.has_value(); }) {
        return value ? ToPrintable(*value) : Value();
    } else if constexpr (std::is_constructible_v<Value, const T&>) {
        return Value(value);
    } else {
        return value.ToString();
    }
}
}  // namespace detail

/// Shows one value, whatever the locale. For numbers `pattern` is "F2", "N0", "D3" or a picture such as "00" or
/// "#,0.##"; date-times and time spans take their own patterns.
std::string FormatValue(const Value& value, std::string_view pattern = {});

std::string FormatValues(std::string_view format, std::span<const Value> arguments);

/// Fills in "{0}" and "{1:F2}"; "{{" and "}}" are braces, and a placeholder without an argument stays as it is.
/// Enumerations show their names, booleans "True" and "False", and an empty optional nothing.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    const std::array<Value, sizeof...(Args)> values{detail::ToPrintable(arguments)...};
    return FormatValues(format, values);
}

}  // namespace engine
