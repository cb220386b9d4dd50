#pragma once

#include "platform/device/Preferences.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Models {

/// One value of the preferences store: `value()` reads it and `value.Set(x)` writes it at once. Booleans and
/// enumerations are stored as integers, and only 1 reads as true.
template <class T>
class Saved {
public:
    using Literal = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

    /// `beforeSet` hears of each new value while the old one is still stored.
    constexpr explicit Saved(std::string_view key, Literal fallback = {}, void (*beforeSet)(Literal) = nullptr)
        : m_key(key), m_fallback(fallback), m_beforeSet(beforeSet) {}

    T operator()() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return platform::Preferences::GetString(m_key, m_fallback);
        } else if constexpr (std::is_same_v<T, float>) {
            return platform::Preferences::GetFloat(m_key, m_fallback);
        } else if constexpr (std::is_same_v<T, bool>) {
            return platform::Preferences::GetInt(m_key, m_fallback) == 1;
        } else {
            return static_cast<T>(platform::Preferences::GetInt(m_key, static_cast<int>(m_fallback)));
        }
    }

    void Set(Literal value) const {
        if (m_beforeSet) m_beforeSet(value);
        if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
            platform::Preferences::SetInt(m_key, static_cast<int>(value));
        } else {
            platform::Preferences::Set(m_key, value);
        }
    }

    void Add(Literal amount) const { Set((*this)() + amount); }

private:
    std::string_view m_key;
    Literal m_fallback;
    void (*m_beforeSet)(Literal);
};

/// A setting that is on by default and stored as its opposite: only 0 reads as on.
class SavedUnlessMuted {
public:
    constexpr explicit SavedUnlessMuted(std::string_view key) : m_key(key) {}

    bool operator()() const { return platform::Preferences::GetInt(m_key) == 0; }
    void Set(bool enabled) const { platform::Preferences::SetInt(m_key, enabled ? 0 : 1); }

private:
    std::string_view m_key;
};

}  // namespace Models
