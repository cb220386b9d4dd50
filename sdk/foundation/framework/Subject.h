#pragma once

#include "engine/core/Event.h"

#include <cmath>
#include <type_traits>
#include <utility>

namespace Utilities {

/// A value that tells its subscribers when it changes. They take `(bool init, T value)`, and hear the current value at
/// once, with `init` true. What a subscriber throws ends the notification and reaches the writer.
template <class T>
class Subject {
public:
    using SubscriptionCallback = std::function<void(bool init, const T& value)>;

    explicit Subject(T initialValue) : m_value(std::move(initialValue)) {}

    const T& Value() const { return m_value; }
    operator const T&() const { return m_value; }

    void SetValue(T value) {
        if (Holds(value)) return;
        m_value = value;
        m_changed.Raise(false, value);
    }

    engine::Subscription Subscribe(const SubscriptionCallback& callback) {
        engine::Subscription subscription = m_changed.Add(callback);
        if (callback) callback(true, T(m_value));
        return subscription;
    }

    /// Subscribes a member function of `object`, or any function on its behalf. A destroyed component is skipped.
    template <class Object, class Callable>
    engine::Subscription Subscribe(Object* object, Callable callable) {
        engine::Subscription subscription = m_changed.Add(object, callable);
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            (object->*callable)(true, T(m_value));
        } else {
            callable(true, T(m_value));
        }
        return subscription;
    }

    /// Ends the latest subscription of this member function.
    template <class Object, class Method>
    void Unsubscribe(Object* object, Method method) {
        m_changed.Remove(object, method);
    }

    void UnsubscribeAll(const void* object) { m_changed.RemoveAll(object); }

private:
    bool Holds(const T& value) const {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(value) && std::isnan(m_value)) return true;
        }
        return value == m_value;
    }

    T m_value;
    engine::Event<bool, const T&> m_changed;
};

}  // namespace Utilities

using Utilities::Subject;
