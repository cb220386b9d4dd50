/*
 * Implements a tagged value and the ordered map that it can hold. The position of a type in the
 * variant is its kind, so the kind enumeration and the variant's types must stay in the same
 * order. Lists and maps sit behind shared pointers to constant data, which makes copies cheap and
 * keeps a change to one value from showing in another. Typed reads check the kind and throw on a
 * mismatch, while lookups by key give none instead.
 */
#include "engine/core/Value.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

// Lookups return references, so a missing entry needs an object that outlives the call.
const Value kNone;

[[noreturn]] void ThrowMismatch(std::string_view expected, Value::Kind found) {
    throw ValueError(Format("expected {0}, found {1}", expected, found));
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool value) : m_data(value) {}
Value::Value(std::int16_t value) : m_data(value) {}
Value::Value(std::int32_t value) : m_data(value) {}
Value::Value(std::uint32_t value) : m_data(value) {}
Value::Value(std::int64_t value) : m_data(value) {}
Value::Value(std::uint64_t value) : m_data(value) {}
Value::Value(float value) : m_data(value) {}
Value::Value(double value) : m_data(value) {}
Value::Value(const char* text) : m_data(std::string(text)) {}
Value::Value(std::string_view text) : m_data(std::string(text)) {}
Value::Value(std::string text) : m_data(std::move(text)) {}
Value::Value(DateTime value) : m_data(value) {}
Value::Value(TimeSpan value) : m_data(value) {}
Value::Value(ValueList list) : m_data(std::make_shared<const ValueList>(std::move(list))) {}
Value::Value(ValueMap map) : m_data(std::make_shared<const ValueMap>(std::move(map))) {}
Value::Value(const Value& other) = default;
// Leaves `other` as none. A plain move of the variant would keep its kind, and a list or map would
// then hold a null pointer that `AsList` or `AsMap` dereferences.
Value::Value(Value&& other) noexcept : m_data(std::exchange(other.m_data, {})) {}
Value::~Value() = default;

// Through a copy, because `other` may be an element of this value.
Value& Value::operator=(const Value& other) {
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    // The old content passes to `other` and lives until that goes, so a moved-from value is not
    // none here, unlike after construction.
    m_data.swap(other.m_data);
    return *this;
}

template <class T>
const T& Value::Expect(Kind kind) const {
    // `T` must be the variant's type at the position of `kind`, or `std::get` throws its own
    // exception instead of `ValueError`.
    if (!Is(kind)) ThrowMismatch(EnumName(kind), GetKind());
    return std::get<T>(m_data);
}

bool Value::AsBool() const {
    return Expect<bool>(Kind::Bool);
}

std::int32_t Value::AsInt() const {
    // Going through `AsLong` admits each integer kind: an unsigned 3000000000 gets this far and
    // then throws, as it exceeds 2147483647.
    const std::int64_t number = AsLong();
    if (!std::in_range<std::int32_t>(number)) throw ValueError(Format("{0} does not fit in 32 bits", number));
    return static_cast<std::int32_t>(number);
}

std::int64_t Value::AsLong() const {
    switch (GetKind()) {
        case Kind::Short: return std::get<std::int16_t>(m_data);
        case Kind::UInt: return std::get<std::uint32_t>(m_data);
        case Kind::Long: return std::get<std::int64_t>(m_data);
        case Kind::ULong: {
            const std::uint64_t number = std::get<std::uint64_t>(m_data);
            if (!std::in_range<std::int64_t>(number)) throw ValueError(Format("{0} does not fit in 63 bits", number));
            return static_cast<std::int64_t>(number);
        }
        // Serves `Int` itself, and makes each kind that is no integer fail as a mismatch.
        default: return Expect<std::int32_t>(Kind::Int);
    }
}

std::uint64_t Value::AsULong() const {
    return Expect<std::uint64_t>(Kind::ULong);
}

double Value::AsDouble() const {
    if (!IsNumber()) ThrowMismatch("a number", GetKind());
    // Comes before the other integers, because `AsLong` throws for an unsigned long above the
    // signed range.
    if (Is(Kind::ULong)) return static_cast<double>(AsULong());
    if (IsInteger()) return static_cast<double>(AsLong());
    return Is(Kind::Float) ? std::get<float>(m_data) : std::get<double>(m_data);
}

const std::string& Value::AsString() const {
    return Expect<std::string>(Kind::String);
}

DateTime Value::AsDateTime() const {
    return Expect<DateTime>(Kind::DateTime);
}

TimeSpan Value::AsTimeSpan() const {
    return Expect<TimeSpan>(Kind::TimeSpan);
}

const ValueList& Value::AsList() const {
    return *Expect<std::shared_ptr<const ValueList>>(Kind::List);
}

const ValueMap& Value::AsMap() const {
    return *Expect<std::shared_ptr<const ValueMap>>(Kind::Map);
}

const Value& Value::operator[](std::string_view key) const {
    // Not throwing for other kinds lets lookups be chained: `value["a"]["b"]` is none when "a" is
    // missing.
    return IsMap() ? AsMap()[key] : kNone;
}

std::string Value::ToString() const {
    return FormatValue(*this);
}

bool Value::operator==(const Value& other) const {
    // The variant would compare the shared pointers by address, so lists and maps with equal
    // elements would differ. For the rest it compares the kind first: an `Int` 1 is not equal to a
    // `Long` 1.
    if (IsList() && other.IsList()) return AsList() == other.AsList();
    if (IsMap() && other.IsMap()) return AsMap() == other.AsMap();
    return m_data == other.m_data;
}

ValueMap::ValueMap(std::initializer_list<Entry> entries) {
    // A repeated key keeps its first place and takes the last value.
    for (const Entry& entry : entries) Set(entry.key, entry.value);
}

const Value* ValueMap::Find(std::string_view key) const {
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    // Points into the vector, so adding or removing an entry may invalidate it.
    return entry == m_entries.end() ? nullptr : &entry->value;
}

const Value& ValueMap::operator[](std::string_view key) const {
    const Value* value = Find(key);
    return value ? *value : kNone;
}

void ValueMap::Set(std::string_view key, Value value) {
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    if (entry == m_entries.end()) {
        m_entries.push_back({std::string(key), std::move(value)});
    } else {
        entry->value = std::move(value);
    }
}

bool ValueMap::Remove(std::string_view key) {
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    if (entry == m_entries.end()) return false;
    m_entries.erase(entry);
    return true;
}

Value Merged(const Value& base, const Value& patch) {
    if (!base.IsMap() || !patch.IsMap()) return patch;
    ValueMap merged = base.AsMap();
    // A key that `base` lacks reads as none, which is no map, so the patch's value is taken whole.
    // {a: {x: 1, y: 2}} patched with {a: {y: 3}} gives {a: {x: 1, y: 3}}. A none in the patch
    // overwrites the value but does not remove the key.
    for (const auto& [key, value] : patch.AsMap()) merged.Set(key, Merged(merged[key], value));
    return merged;
}

}  // namespace engine
