#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/StackTrace.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
class ValueMap;
using ValueList = std::vector<Value>;

/// Thrown on asking a `Value` for a kind that it does not hold, or on reading a document that is not one.
class ValueError : public std::runtime_error, public ThrowSite {
public:
    using std::runtime_error::runtime_error;
};

/// A value that knows its kind: an event's parameter, a stored entry, a JSON document. It is immutable, and copies of
/// a list or map share their elements.
class Value {
public:
    enum class Kind { None, Bool, Short, Int, UInt, Long, ULong, Float, Double, String, DateTime, TimeSpan, List, Map };

    Value();
    Value(std::nullptr_t);
    Value(bool value);
    Value(std::int16_t value);
    Value(std::int32_t value);
    Value(std::uint32_t value);
    Value(std::int64_t value);
    Value(std::uint64_t value);
    Value(float value);
    Value(double value);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(DateTime value);
    Value(TimeSpan value);
    Value(ValueList list);
    Value(ValueMap map);
    Value(const void*) = delete;  // a pointer would otherwise pass as a bool

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Kind GetKind() const { return static_cast<Kind>(m_data.index()); }
    bool Is(Kind kind) const { return GetKind() == kind; }
    bool IsNone() const { return Is(Kind::None); }
    bool IsString() const { return Is(Kind::String); }
    bool IsList() const { return Is(Kind::List); }
    bool IsMap() const { return Is(Kind::Map); }
    bool IsInteger() const {
        return Is(Kind::Short) || Is(Kind::Int) || Is(Kind::UInt) || Is(Kind::Long) || Is(Kind::ULong);
    }
    bool IsNumber() const { return IsInteger() || Is(Kind::Float) || Is(Kind::Double); }

    // These throw `ValueError` for another kind. Any number serves as a float, and any integer that fits as an int or
    // a long.
    bool AsBool() const;
    std::int32_t AsInt() const;
    std::int64_t AsLong() const;
    /// Only of an unsigned long, which may not fit in a long.
    std::uint64_t AsULong() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;
    const std::string& AsString() const;
    DateTime AsDateTime() const;
    TimeSpan AsTimeSpan() const;
    const ValueList& AsList() const;
    const ValueMap& AsMap() const;

    /// The member of a map; none when there is no such member or this is no map.
    const Value& operator[](std::string_view key) const;

    /// As `Format` shows it: none is empty, booleans are "True" and "False", lists and maps are JSON.
    std::string ToString() const;

    /// Equal in kind and content.
    bool operator==(const Value& other) const;

private:
    template <class T>
    const T& Expect(Kind kind) const;

    std::variant<std::monostate, bool, std::int16_t, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float,
                 double, std::string, DateTime, TimeSpan, std::shared_ptr<const ValueList>,
                 std::shared_ptr<const ValueMap>>
        m_data;
};

/// Named values in the order they were first set.
class ValueMap {
public:
    struct Entry {
        std::string key;
        Value value;

        bool operator==(const Entry&) const = default;
    };

    ValueMap() = default;
    ValueMap(std::initializer_list<Entry> entries);

    const Value* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// None when there is no such entry.
    const Value& operator[](std::string_view key) const;
    void Set(std::string_view key, Value value);
    bool Remove(std::string_view key);

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    bool operator==(const ValueMap&) const = default;

private:
    std::vector<Entry> m_entries;
};

/// `base` with `patch` laid over it: maps merge member by member, and anything else replaces what was there.
Value Merged(const Value& base, const Value& patch);

}  // namespace engine
