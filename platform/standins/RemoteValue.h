#pragma once

#include "engine/core/Value.h"

#include <cstdint>
#include <string>

namespace platform {

/// A remote setting as the vendors hold it: text, read as whatever kind is asked for. Reading throws `VendorError` when
/// the text spells no such thing.
class RemoteValue {
public:
    /// None is the empty text, which reads as false and 0; what is not text is taken as its JSON.
    explicit RemoteValue(const engine::Value& value);

    bool AsBool() const;
    std::int64_t AsLong() const;
    double AsDouble() const;
    const std::string& AsString() const { return m_text; }

private:
    std::string m_text;
};

}  // namespace platform
