#pragma once

#include "engine/core/Value.h"

namespace engine {

/// Whole numbers become `Int`, or `Long` when they need it, and the others `Double`. Throws `ValueError`, with the line
/// and column, for malformed or absurdly nested text.
Value ParseJson(std::string_view text);
std::optional<Value> TryParseJson(std::string_view text);

/// One line of JSON. Date-times and time spans become strings.
std::string ToJson(const Value& value);
std::string ToIndentedJson(const Value& value);

}  // namespace engine
