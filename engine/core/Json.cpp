/*
 * Converts between JSON text and `Value` trees by way of the library's own tree: parsing goes
 * through `FromLibrary`, writing through `ToLibrary` and `Dump`. The library's tree keeps object
 * members in their order. Dates and time spans are written as strings and read back as strings, so
 * a round trip does not restore their kind. Malformed text is reported as a `ValueError`, which
 * `TryParseJson` turns into an empty result.
 */
#include "engine/core/Json.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepestNesting = 128;

// Positive numbers beyond the signed 64-bit range become doubles, at the cost of exact low digits.
// Of the rest, 5 becomes a 32-bit integer and 3000000000 a 64-bit one.
Value FromInteger(const Json& json) {
    if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) return json.get<double>();
    const auto number = json.get<std::int64_t>();
    return std::in_range<std::int32_t>(number) ? Value(static_cast<std::int32_t>(number)) : Value(number);
}

Value FromLibrary(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // Must come before `is_number`, which is true for integers too.
    if (json.is_number_integer()) return FromInteger(json);
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        ValueList list;
        list.reserve(json.size());
        for (const Json& element : json) list.push_back(FromLibrary(element));
        return list;
    }
    if (!json.is_object()) return {};
    ValueMap map;
    for (const auto& member : json.items()) map.Set(member.key(), FromLibrary(member.value()));
    return map;
}

/// The double that is spelled like this float, so that 0.1f is written as 0.1.
double WidenAsWritten(float number) {
    // A plain widening of 0.1f would give 0.10000000149011612; going through the shortest text
    // that names the float gives 0.1.
    return ParseNumber<double>(fmt::to_string(number)).value_or(number);
}

Json ToLibrary(const Value& value) {
    using Kind = Value::Kind;
    switch (value.GetKind()) {
        case Kind::None: break;
        case Kind::Bool: return value.AsBool();
        case Kind::Short:
        case Kind::Int:
        case Kind::UInt:
        case Kind::Long: return value.AsLong();
        case Kind::ULong: return value.AsULong();
        case Kind::Float: return WidenAsWritten(value.AsFloat());
        case Kind::Double: return value.AsDouble();
        case Kind::String: return value.AsString();
        case Kind::DateTime: return value.AsDateTime().ToString("yyyy-MM-ddTHH:mm:ss");
        case Kind::TimeSpan: return value.AsTimeSpan().ToString();
        case Kind::List: {
            Json list = Json::array();
            for (const Value& element : value.AsList()) list.push_back(ToLibrary(element));
            return list;
        }
        case Kind::Map: {
            Json map = Json::object();
            for (const auto& [key, element] : value.AsMap()) map[key] = ToLibrary(element);
            return map;
        }
    }
    return nullptr;
}

bool CheckDepth(int depth, Json::parse_event_t, Json&) {
    // Throwing during the parse stops it before `FromLibrary` can recurse that deep.
    if (depth > kDeepestNesting) throw ValueError("nested too deeply");
    return true;
}

std::string Dump(const Value& value, int indent) {
    // Text that is not valid UTF-8 gets replacement characters, where the library's default would
    // throw.
    return ToLibrary(value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

Value ParseJson(std::string_view text) {
    try {
        return FromLibrary(Json::parse(text, CheckDepth));
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        throw ValueError(std::string(message.substr(message.find(']') + 2)));  // drops the library's error code
    }
}

std::optional<Value> TryParseJson(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const ValueError&) {
        return std::nullopt;
    }
}

std::string ToJson(const Value& value) {
    // A negative indent puts everything on one line.
    return Dump(value, -1);
}

std::string ToIndentedJson(const Value& value) {
    return Dump(value, 2);
}

}  // namespace engine
