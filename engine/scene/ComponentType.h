#pragma once

#include "engine/assets/Describe.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <string_view>

namespace engine {

class Component;

/// What the engine knows of one component class.
struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*create)();
    const Schema& (*schema)();
};

template <class T>
inline constexpr ComponentType kComponentType{
    TypeName<T>(), []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); }, &SchemaOf<T>};

}  // namespace engine
