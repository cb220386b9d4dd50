#pragma once

#include "engine/core/Entity.h"
#include "engine/core/StackTrace.h"
#include "engine/core/TypeName.h"

#include <concepts>
#include <stdexcept>

namespace engine {

/// Thrown on using a reference whose target is destroyed or was never set.
class MissingReference : public std::runtime_error, public ThrowSite {
public:
    explicit MissingReference(std::string_view typeName);
};

/// A weak handle to a scene object or component: false once the target is destroyed. Every stored or captured
/// reference to a scene thing is one; raw pointers and references live only within a call. `T` may be incomplete where
/// the handle is only declared, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_id(target ? target->Id() : EntityId{}) {}
    Ref(T& target) : m_id(target.Id()) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
    Ref(Ref<Derived> other) : m_id(other.Id()) {}

    explicit operator bool() const { return EntityTable::Find(m_id) != nullptr; }

    /// The target, or null when there is none.
    T* Get() const { return static_cast<T*>(EntityTable::Find(m_id)); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) throw MissingReference(TypeName<T>());
        return target;
    }

    /// The same target as another class, or empty when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    EntityId Id() const { return m_id; }

    friend bool operator==(Ref a, Ref b) { return a.m_id == b.m_id; }
    friend bool operator==(Ref a, std::nullptr_t) { return !a; }

private:
    EntityId m_id;
};

}  // namespace engine
