#pragma once

#include "sdk/foundation/storage/StoredType.h"

namespace ZandrelGames::KoppleModule {

/// A value together with the type it was stored as; none by default.
class StoredValue {
public:
    StoredValue() = default;
    StoredValue(const StoredType& type, engine::Value content) : m_type(&type), m_content(std::move(content)) {}

    /// Throws `ValueError` for a list or map, whose type a `Value` does not tell.
    static StoredValue FromScalar(const engine::Value& value);

    template <class T>
    static StoredValue Of(const T& value) {
        if constexpr (std::convertible_to<T, std::string_view>) {
            return FromScalar(std::string_view(value));
        } else if constexpr (requires { value.has_value(); }) {
            return value ? Of(*value) : StoredValue();
        } else if constexpr (std::same_as<T, std::uint64_t>) {
            return {StoredTypeOf<T>(), static_cast<std::int64_t>(value)};
        } else {
            return {StoredTypeOf<T>(), engine::ToValue(value)};
        }
    }

    /// Throws `ValueError` when it was stored as another type: nothing is converted.
    template <class T>
    T As() const {
        if constexpr (requires(T optional) { optional.has_value(); }) {
            return IsNone() ? T() : T(As<typename T::value_type>());
        } else if constexpr (std::same_as<T, std::uint64_t>) {
            return static_cast<T>(ContentAs(StoredTypeOf<T>()).AsLong());
        } else {
            return engine::FromValue<T>(ContentAs(StoredTypeOf<T>()));
        }
    }

    bool IsNone() const { return m_type == nullptr; }
    /// Null for none.
    const StoredType* Type() const { return m_type; }
    /// A record is a map of its members, and an unsigned 64-bit integer the signed one of the same bits.
    const engine::Value& Content() const { return m_content; }

    bool operator==(const StoredValue&) const = default;

private:
    const engine::Value& ContentAs(const StoredType& wanted) const;

    const StoredType* m_type = nullptr;
    engine::Value m_content;
};

using StoredValues = std::map<std::string, StoredValue, std::less<>>;

}  // namespace ZandrelGames::KoppleModule
