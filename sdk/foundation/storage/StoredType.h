#pragma once

#include "engine/assets/Describe.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ZandrelGames::KoppleModule {

/// One type that a store can keep. There is one description of each, so they compare by address.
struct StoredType {
    enum class Shape {
        Boolean,
        Int32,
        Int64,
        UInt64,
        Single,
        Double,
        DateTime,
        TimeSpan,
        String,
        Record,
        List,
        /// From strings to `element`.
        Dictionary,
    };

    struct Member {
        std::string name;
        const StoredType* type;
        bool isOptional = false;
        engine::Value defaultValue;
    };

    Shape shape;
    /// A record's full name.
    std::string name;
    std::vector<Member> members;
    const StoredType* element = nullptr;

    bool IsPrimitive() const { return shape < Shape::String; }

    /// One of the shapes up to `String`.
    static const StoredType& Scalar(Shape shape);
};

/// The type of some fields of a record, as the engine and the store know it.
struct StoredFieldType {
    const engine::FieldType* field;
    const StoredType* stored;
    bool isOptional = false;
};

/// Throws when a field is neither a scalar, an optional text or time span, nor one of `parts`.
StoredType DescribeRecord(std::string_view name, const engine::Schema& schema, const engine::Value& defaults,
                          std::span<const StoredFieldType> parts);

/// A record is a class with `Describe` and `static constexpr std::string_view kStoredName`, its full dotted name. One
/// that holds lists, maps or other records names their types: `using Parts = StoredParts<std::vector<Entry>>`.
template <class T>
concept StoredRecord = engine::Described<T> && requires { T::kStoredName; };

template <class T>
const StoredType& StoredTypeOf();

template <class... Types>
struct StoredParts {
    static std::vector<StoredFieldType> List() { return {{&engine::kFieldType<Types>, &StoredTypeOf<Types>()}...}; }
};

namespace detail {

template <class T>
consteval StoredType::Shape ShapeOf() {
    using enum StoredType::Shape;
    if constexpr (std::same_as<T, bool>)
        return Boolean;
    else if constexpr (std::same_as<T, std::int32_t>)
        return Int32;
    else if constexpr (std::same_as<T, std::int64_t>)
        return Int64;
    else if constexpr (std::same_as<T, std::uint64_t>)
        return UInt64;
    else if constexpr (std::same_as<T, float>)
        return Single;
    else if constexpr (std::same_as<T, double>)
        return Double;
    else if constexpr (std::same_as<T, engine::DateTime>)
        return DateTime;
    else if constexpr (std::same_as<T, engine::TimeSpan>)
        return TimeSpan;
    else if constexpr (std::same_as<T, std::string>)
        return String;
    else if constexpr (StoredRecord<T>)
        return Record;
    else if constexpr (requires { typename T::mapped_type; })
        return Dictionary;
    else
        return List;
}

template <class T>
StoredType DescribeComposite() {
    constexpr StoredType::Shape kShape = ShapeOf<T>();
    if constexpr (kShape == StoredType::Shape::List) {
        static_assert(ShapeOf<typename T::value_type>() <= StoredType::Shape::Record, "containers do not nest");
        return {.shape = kShape, .element = &StoredTypeOf<typename T::value_type>()};
    } else if constexpr (kShape == StoredType::Shape::Dictionary) {
        static_assert(ShapeOf<typename T::mapped_type>() <= StoredType::Shape::Record, "containers do not nest");
        return {.shape = kShape, .element = &StoredTypeOf<typename T::mapped_type>()};
    } else if constexpr (requires { typename T::Parts; }) {
        return DescribeRecord(T::kStoredName, engine::SchemaOf<T>(), engine::ToValue(T()), T::Parts::List());
    } else {
        return DescribeRecord(T::kStoredName, engine::SchemaOf<T>(), engine::ToValue(T()), {});
    }
}

}  // namespace detail

template <class T>
const StoredType& StoredTypeOf() {
    if constexpr (detail::ShapeOf<T>() <= StoredType::Shape::String) {
        return StoredType::Scalar(detail::ShapeOf<T>());
    } else {
        static const StoredType type = detail::DescribeComposite<T>();
        return type;
    }
}

/// The records, lists and maps that stores may hold; a blob that names any other is damaged. Lists and maps of
/// booleans, 32-bit integers and strings are known from the start.
class StoredTypes {
public:
    StoredTypes();

    static StoredTypes& Instance() { return engine::PerRun<StoredTypes>::Get(); }

    /// An owner registers what it keeps under its keys before it opens its store.
    template <class T>
    static void Register() {
        Instance().Add(StoredTypeOf<T>());
    }

    /// By the name in a stream, whatever libraries that mentions; null when there is none.
    const StoredType* Find(std::string_view streamName) const;

private:
    void Add(const StoredType& type);

    std::map<std::string, const StoredType*> m_byName;
};

}  // namespace ZandrelGames::KoppleModule
