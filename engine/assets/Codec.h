#pragma once

#include "engine/assets/Schema.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Strings.h"
#include "engine/scene/Layers.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace engine {

class Component;
class SceneObject;

/// How a `T` is authored. A specialisation has
///   `static void Load(T&, const Value&, const LoadContext&)`, and may have
///   `static Value Save(const T&)` and, when it holds `Ref`s, `static void Remap(T&, const CloneMap&)`.
template <class T>
struct Codec;

template <class T>
concept Described = requires { &T::Describe; };

template <class T>
const Schema& SchemaOf();

/// Reads `value` into `target`; throws `AssetError` when it does not suit.
template <class T>
void LoadValue(T& target, const Value& value, const LoadContext& context) {
    try {
        Codec<T>::Load(target, value, context);
    } catch (const ValueError& error) {
        context.Fail(error.what());
    }
}

template <class T>
T FromValue(const Value& value, const LoadContext& context = LoadContext("value")) {
    T result{};
    LoadValue(result, value, context);
    return result;
}

/// None for what cannot be written back, such as a reference.
template <class T>
Value ToValue([[maybe_unused]] const T& source) {
    if constexpr (requires { Codec<T>::Save(source); }) {
        return Codec<T>::Save(source);
    } else {
        return {};
    }
}

template <class T>
void RemapValue([[maybe_unused]] T& target, [[maybe_unused]] const CloneMap& clones) {
    if constexpr (requires { Codec<T>::Remap(target, clones); }) Codec<T>::Remap(target, clones);
}

namespace detail {
template <class T>
bool RefersTo(const T&, EntityId) {
    return false;
}

template <class T>
bool RefersTo(const Ref<T>& reference, EntityId target) {
    return reference.Id() == target;
}

template <class T>
bool RefersTo(const std::vector<Ref<T>>& references, EntityId target) {
    return std::ranges::find(references, target, &Ref<T>::Id) != references.end();
}
}  // namespace detail

template <class T>
inline constexpr FieldType kFieldType{
    [](void* field, const Value& value, const LoadContext& at) { LoadValue(*static_cast<T*>(field), value, at); },
    [](const void* field) { return ToValue(*static_cast<const T*>(field)); },
    [](void* field, const void* source) { *static_cast<T*>(field) = *static_cast<const T*>(source); },
    [](void* field, const CloneMap& clones) { RemapValue(*static_cast<T*>(field), clones); },
    [](const void* field, EntityId target) { return detail::RefersTo(*static_cast<const T*>(field), target); },
};

namespace detail {
const ValueList& ExpectList(const Value& value, std::size_t size, const LoadContext& context);
/// The object that a reference names, or its component for which `matches` holds.
SceneObject& ResolveObject(std::string_view reference, const LoadContext& context);
Component& ResolveComponent(std::string_view reference, std::string_view typeName, bool (*matches)(Component&),
                            const LoadContext& context);

template <class T, class... Choices>
concept OneOf = (std::is_same_v<T, Choices> || ...);

template <class T>
concept BuiltIn = OneOf<T, bool, std::int32_t, std::int64_t, float, double, std::string, Value, ValueMap, Vec2, Vec3,
                        Vec4, Quat, Color, Rect, LayerMask, DateTime, TimeSpan>;
}  // namespace detail

namespace detail {
/// Defined once, in the library, for each built-in type.
template <BuiltIn T>
struct BuiltInCodec {
    static void Load(T& target, const Value& value, const LoadContext& context);
    static Value Save(const T& source);
};
}  // namespace detail

/// Vectors are [x, y, z], or one number for all; a rotation is its Euler angles; a colour is "#RRGGBB", "#RRGGBBAA" or
/// [r, g, b, a]; a rectangle is [x, y, width, height]; date-times and time spans are text.
template <detail::BuiltIn T>
struct Codec<T> : detail::BuiltInCodec<T> {};

/// An enumerator's name or number.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Load(E& target, const Value& value, const LoadContext& context) {
        const auto found = value.IsString() ? ParseEnum<E>(value.AsString()) : EnumFromNumber<E>(value.AsLong());
        if (!found) context.Fail("\"" + value.ToString() + "\" is no " + std::string(TypeName<E>()));
        target = *found;
    }
    static Value Save(E source) { return static_cast<std::int32_t>(source); }
};

/// An object of the described fields. A class that has `void OnLoaded(const LoadContext&)` is called after them, to
/// check them or to work out what follows from them.
template <Described T>
struct Codec<T> {
    static void Load(T& target, const Value& value, const LoadContext& context) {
        SchemaOf<T>().Load(&target, value, context);
        if constexpr (requires { target.OnLoaded(context); }) target.OnLoaded(context);
    }
    static Value Save(const T& source) { return SchemaOf<T>().Save(&source); }
    static void Remap(T& target, const CloneMap& clones) { SchemaOf<T>().Remap(&target, clones); }
};

/// The name of an object in the same tree; docs/assets.md has the rules.
template <class T>
struct Codec<Ref<T>> {
    static void Load(Ref<T>& target, const Value& value, const LoadContext& context) {
        if (value.IsNone()) {
            target = {};
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            target = detail::ResolveObject(value.AsString(), context);
        } else {
            const auto isT = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
            target = static_cast<T&>(detail::ResolveComponent(value.AsString(), TypeName<T>(), isT, context));
        }
    }
    static void Remap(Ref<T>& target, const CloneMap& clones) {
        if (const auto clone = clones.find(target.Id()); clone != clones.end()) target = static_cast<T*>(clone->second);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Load(std::optional<T>& target, const Value& value, const LoadContext& context) {
        target = value.IsNone() ? std::nullopt : std::optional<T>(FromValue<T>(value, context));
    }
    static Value Save(const std::optional<T>& source) { return source ? ToValue(*source) : Value(); }
    static void Remap(std::optional<T>& target, const CloneMap& clones) {
        if (target) RemapValue(*target, clones);
    }
};

namespace detail {
template <class List>
struct ListCodec {
    using Element = typename List::value_type;

    static Value Save(const List& source) {
        ValueList list;
        for (const Element& element : source) list.push_back(ToValue(element));
        return list;
    }
    static void Remap([[maybe_unused]] List& target, [[maybe_unused]] const CloneMap& clones) {
        if constexpr (!std::is_same_v<Element, bool>) {
            for (Element& element : target) RemapValue(element, clones);
        }
    }
};
}  // namespace detail

template <class T>
struct Codec<std::vector<T>> : detail::ListCodec<std::vector<T>> {
    static void Load(std::vector<T>& target, const Value& value, const LoadContext& context) {
        std::vector<T> list;
        for (const Value& element : value.AsList()) list.push_back(FromValue<T>(element, context.Element(list.size())));
        target = std::move(list);
    }
};

template <class T, std::size_t kSize>
struct Codec<std::array<T, kSize>> : detail::ListCodec<std::array<T, kSize>> {
    static void Load(std::array<T, kSize>& target, const Value& value, const LoadContext& context) {
        const ValueList& list = detail::ExpectList(value, kSize, context);
        for (std::size_t i = 0; i < kSize; ++i) LoadValue(target[i], list[i], context.Element(i));
    }
};

/// An object whose keys are text, whole numbers or enumerator names.
template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    static void Load(std::map<Key, T, Order>& target, const Value& value, const LoadContext& context) {
        std::map<Key, T, Order> map;
        for (const auto& [key, element] : value.AsMap()) {
            const LoadContext at = context.Member(key);
            map.emplace(ReadKey(key, at), FromValue<T>(element, at));
        }
        target = std::move(map);
    }
    static Value Save(const std::map<Key, T, Order>& source) {
        ValueMap map;
        for (const auto& [key, element] : source) map.Set(WriteKey(key), ToValue(element));
        return map;
    }
    static void Remap(std::map<Key, T, Order>& target, const CloneMap& clones) {
        for (auto& entry : target) RemapValue(entry.second, clones);
    }

private:
    static Key ReadKey(const std::string& text, const LoadContext& context) {
        if constexpr (std::is_integral_v<Key>) {
            const std::optional<Key> number = ParseNumber<Key>(text);
            if (!number) context.Fail("expected a whole number as the key");
            return *number;
        } else {
            return FromValue<Key>(text, context);
        }
    }
    static std::string WriteKey(const Key& key) { return Format("{0}", key); }
};

template <class T>
struct Codec<Keyed<T>> {
    static void Load(Keyed<T>& target, const Value& value, const LoadContext& context) {
        target.keys.clear();
        for (const Value& key : value.AsList()) {
            const LoadContext at = context.Element(target.keys.size());
            const ValueList& pair = detail::ExpectList(key, 2, at);
            const auto time = FromValue<float>(pair[0], at);
            if (!target.keys.empty() && time < target.keys.back().time) at.Fail("keys must rise in time");
            target.keys.push_back({time, FromValue<T>(pair[1], at)});
        }
    }
};

}  // namespace engine
