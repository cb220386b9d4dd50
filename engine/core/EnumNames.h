#pragma once

#include "engine/core/TypeName.h"

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Enumerators are found among the numbers from -1 up to this limit. Specialise it for an enumeration that goes higher.
template <class E>
inline constexpr int kEnumLimit = 40;

namespace detail {
constexpr int kFirstEnumNumber = -1;

template <auto kValue>
constexpr std::string_view EnumeratorName() {
    return TemplateArgumentOf(__PRETTY_FUNCTION__);
}

template <class E, int... kIndex>
constexpr auto EnumeratorNames(std::integer_sequence<int, kIndex...>) {
    return std::array{EnumeratorName<static_cast<E>(kIndex + kFirstEnumNumber)>()...};
}

template <class E>
inline constexpr auto kEnumeratorNames =
    EnumeratorNames<E>(std::make_integer_sequence<int, kEnumLimit<E> - kFirstEnumNumber>());
}  // namespace detail

/// The enumerator with this number, if the scoped enumeration `E` has one.
template <class E>
constexpr std::optional<E> EnumFromNumber(long long number) {
    if (number < detail::kFirstEnumNumber || number >= kEnumLimit<E>) return std::nullopt;
    if (detail::kEnumeratorNames<E>[number - detail::kFirstEnumNumber].empty()) return std::nullopt;
    return static_cast<E>(number);
}

/// The enumerator's name as it is spelled in the code, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    const auto number = static_cast<long long>(value);
    if (!EnumFromNumber<E>(number)) return std::to_string(number);
    return std::string(detail::kEnumeratorNames<E>[number - detail::kFirstEnumNumber]);
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int number = detail::kFirstEnumNumber; std::string_view candidate : detail::kEnumeratorNames<E>) {
        if (!name.empty() && candidate == name) return static_cast<E>(number);
        ++number;
    }
    return std::nullopt;
}

/// Every enumerator, in rising order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int number = detail::kFirstEnumNumber; number < kEnumLimit<E>; ++number) {
        if (const auto value = EnumFromNumber<E>(number)) values.push_back(*value);
    }
    return values;
}

}  // namespace engine
