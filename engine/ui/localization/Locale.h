#pragma once

#include "engine/assets/Describe.h"
#include "engine/core/Event.h"

#include <string>

namespace engine {

/// A language: {"code": "de", "name": "German", "nativeName": "Deutsch"}.
struct Locale {
    static constexpr std::string_view kEnglish = "en";

    std::string code;
    /// In English.
    std::string name;
    std::string nativeName;

    static void Describe(Fields<Locale>& fields);

    /// The code of the language that string tables answer in; "en" until it is set.
    static const std::string& SelectedCode();
    static void Select(std::string code);
    /// Raised when another language is selected, after string tables answer in it.
    static Event<>& Changed();

    bool operator==(const Locale&) const = default;
};

}  // namespace engine
