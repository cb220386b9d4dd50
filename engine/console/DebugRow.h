#pragma once

#include "engine/core/Event.h"
#include "engine/core/Format.h"

#include <functional>
#include <string>

namespace engine {

/// One line of the debug console: a button, or a value that is read whenever it is shown.
struct DebugRow {
    std::string category;
    std::string name;
    /// Within a category the smaller comes first; equal ones keep the order they were added in.
    int sortPriority = 0;
    /// Empty for a button.
    std::function<Value()> read;
    /// Empty unless the value can be edited. It is given the kind that `read` gives.
    std::function<void(const Value&)> write;
    /// Empty for a value.
    Action press;

    static DebugRow Button(std::string category, std::string name, Action press, int sortPriority = 0) {
        return {std::move(category), std::move(name), sortPriority, {}, {}, std::move(press)};
    }

    /// `T` is anything that `Format` shows. Only booleans, numbers and (optional) texts can be edited; another type's
    /// `setter` is never called.
    template <class T>
    static DebugRow View(std::string category, std::string name, std::function<T()> getter,
                         std::function<void(T)> setter = {}, int sortPriority = 0) {
        auto read = [getter = std::move(getter)] { return Show(getter()); };
        return {std::move(category), std::move(name), sortPriority, std::move(read), Writer(std::move(setter)), {}};
    }

private:
    template <class T>
    static Value Show(const T& value) {
        if constexpr (std::is_same_v<T, int>) {
            return value;
        } else {
            return detail::ToPrintable(value);
        }
    }

    template <class T>
    static std::function<void(const Value&)> Writer(std::function<void(T)> setter) {
        if (!setter) return {};
        if constexpr (std::is_same_v<T, bool>) {
            return [setter](const Value& value) { setter(value.AsBool()); };
        } else if constexpr (std::is_integral_v<T>) {
            return [setter](const Value& value) { setter(static_cast<T>(value.AsLong())); };
        } else if constexpr (std::is_floating_point_v<T>) {
            return [setter](const Value& value) { setter(static_cast<T>(value.AsDouble())); };
        } else if constexpr (std::is_constructible_v<T, std::string>) {
            return [setter](const Value& value) { setter(T(value.ToString())); };
        } else {
            return {};
        }
    }
};

}  // namespace engine
