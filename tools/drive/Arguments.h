#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace drive {

/// Makes a command answer {"ok": false, "error": ...}.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The rest of a command's line, taken word by word. `what` names the argument when it is missing or wrong.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return m_rest.empty(); }
    std::string Word(std::string_view what);
    /// All that is left, blanks included.
    std::string Rest(std::string_view what);
    float Number(std::string_view what);
    /// "on" or "off".
    bool Switch();

private:
    std::string_view m_rest;
};

}  // namespace drive
