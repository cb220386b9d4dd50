#pragma once

#include "engine/assets/Codec.h"
#include "engine/assets/Schema.h"

#include <bit>
#include <tuple>
#include <type_traits>

namespace engine {

/// What a class's `static void Describe(Fields<T>&)` lists its authored fields and operations in. That one list serves
/// loading, cloning, remote settings and stored records.
template <class T>
class Fields {
public:
    explicit Fields(Schema& schema) : m_schema(schema) {}

    /// Takes over what a base class lists. A class that adds nothing needs no `Describe` of its own.
    template <class Base>
    void Extends() {
        m_schema.Inherit(SchemaOf<Base>(),
                         [](void* derived) -> void* { return static_cast<Base*>(static_cast<T*>(derived)); });
    }

    /// `name` is the field's key in JSON. Its type needs a `Codec`. `Add<&T::part>(name, &Part::field)` lists a field
    /// of the struct that T holds in `part`, so that a struct held more than once is listed for each under keys of its
    /// own.
    template <auto part = nullptr, class Member, class Owner>
    Field& Add(std::string_view name, Member Owner::*member) {
        const auto locate = [](void* object, std::ptrdiff_t bits) -> void* {
            return &(Holder<part>(object)->*std::bit_cast<Member Owner::*>(bits));
        };
        return m_schema.AddField(name, kFieldType<Member>, locate, std::bit_cast<std::ptrdiff_t>(member));
    }

    /// Lets buttons, animation events, waypoint events and messages call a member function.
    template <class Result, class Owner, class... Args>
    void Operation(std::string_view name, Result (Owner::*method)(Args...)) {
        AddOperation<std::decay_t<Args>...>(name, method);
    }

    template <class Result, class Owner, class... Args>
    void Operation(std::string_view name, Result (Owner::*method)(Args...) const) {
        AddOperation<std::decay_t<Args>...>(name, method);
    }

private:
    /// What holds a field: the object itself, or the struct in its member `part`.
    template <auto part>
    static auto* Holder(void* object) {
        if constexpr (std::is_null_pointer_v<decltype(part)>) {
            return static_cast<T*>(object);
        } else {
            return &(static_cast<T*>(object)->*part);
        }
    }

    template <class... Args, class Method>
    void AddOperation(std::string_view name, Method method) {
        m_schema.AddOperation(name, [method](const Value& value, const LoadContext& context) {
            return engine::Operation::Call([method, arguments = ReadArguments<Args...>(value, context)](void* object) {
                std::apply([&](const Args&... each) { (static_cast<T*>(object)->*method)(each...); }, arguments);
            });
        });
    }

    template <class... Args>
    static std::tuple<Args...> ReadArguments([[maybe_unused]] const Value& value,
                                             [[maybe_unused]] const LoadContext& context) {
        if constexpr (sizeof...(Args) <= 1) {
            return {FromValue<Args>(value, context)...};
        } else {
            const ValueList& list = detail::ExpectList(value, sizeof...(Args), context);
            std::size_t next = 0;
            return {FromValue<Args>(list[next++], context)...};
        }
    }

    Schema& m_schema;
};

namespace detail {
template <class T, class Declaring>
void DescribeAs(Fields<T>& fields, void (*describe)(Fields<Declaring>&)) {
    if constexpr (std::is_same_v<T, Declaring>) {
        describe(fields);
    } else {
        fields.template Extends<Declaring>();
    }
}
}  // namespace detail

template <class T>
const Schema& SchemaOf() {
    static const Schema schema = [] {
        Schema described;
        if constexpr (Described<T>) {
            Fields<T> fields(described);
            detail::DescribeAs(fields, &T::Describe);
        }
        return described;
    }();
    return schema;
}

}  // namespace engine
