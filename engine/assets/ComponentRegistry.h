#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace engine {

/// The component classes that templates may name. Each folder adds its own in one function, which its layer calls.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    /// Adds classes under their own names, without namespaces.
    template <class... Types>
    void Add() {
        (Add(kComponentType<Types>.name, kComponentType<Types>), ...);
    }

    /// Adds a class under another name, for when two share one.
    template <class T>
    void AddAs(std::string_view name) {
        Add(name, kComponentType<T>);
    }

    const ComponentType* Find(std::string_view name) const;

private:
    void Add(std::string_view name, const ComponentType& type);

    std::map<std::string, const ComponentType*, std::less<>> m_types;
};

}  // namespace engine
