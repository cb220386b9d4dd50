/*
 * Keeps a remote setting as one text and parses it anew at each typed read, so a bad value is
 * found when it is read, not when it is built.
 */
#include "platform/standins/RemoteValue.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "platform/ports/VendorError.h"

#include <cmath>

namespace platform {

namespace {
template <class Number>
Number ReadNumber(const std::string& text) {
    // Empty text skips the parser and gives 0; a failed parse, an infinity or a NaN throws below.
    const std::optional<Number> number = text.empty() ? Number() : engine::ParseNumber<Number>(text);
    if (!number || !std::isfinite(*number)) throw VendorError("\"" + text + "\" is not a number of that kind");
    return *number;
}
}  // namespace

RemoteValue::RemoteValue(const engine::Value& value)
    : m_text(value.IsNone() || value.IsString() ? value.ToString() : engine::ToJson(value)) {}

// Case does not matter: "TRUE" and "1" are true, while "2" or "yes" throws.
bool RemoteValue::AsBool() const {
    const std::string text = engine::ToLower(m_text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0" || text.empty()) return false;
    throw VendorError("\"" + m_text + "\" is not a boolean");
}

std::int64_t RemoteValue::AsLong() const {
    return ReadNumber<std::int64_t>(m_text);
}

double RemoteValue::AsDouble() const {
    return ReadNumber<double>(m_text);
}

}  // namespace platform
