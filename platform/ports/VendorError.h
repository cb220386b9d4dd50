#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

/// A failure that a vendor's SDK reports.
class VendorError : public std::runtime_error {
public:
    explicit VendorError(const std::string& message, int code = 0) : std::runtime_error(message), m_code(code) {}

    int Code() const { return m_code; }

private:
    int m_code;
};

/// Told how a call ended, on the main thread and in a later frame; without an error it succeeded.
using Completion = std::function<void(const std::optional<VendorError>& error)>;

}  // namespace platform
