#pragma once

#include "game/flow/utilities/SingletonBehaviour.h"

#include <optional>

namespace engine {
class StringTable;
}

namespace game {

/// Looks texts up by key, whatever the key's case, in the selected language.
class LocalizationManager : public Utilities::SingletonBehaviour<LocalizationManager> {
public:
    Asset<engine::StringTable> mtable;

    static void Describe(engine::Fields<LocalizationManager>& fields);

    /// The trimmed text. Empty when this language lacks it, and for an unknown key, whose lookup is logged with the
    /// calls that led to it.
    static std::string GetLocalizationString(std::string_view key);
    /// Whether this language has a text for the key; an unknown key is logged as by `GetLocalizationString`.
    static bool CheckLocalizationString(std::string_view key);
    /// Translates the words that are keys and keeps the others, and those whose text is blank, as written; a word
    /// whose key has no text in this language is left out, its blank kept.
    static std::string GetLocalizationWordByWord(std::string_view text);

private:
    /// A known key's trimmed text, or none when this language has no text for it.
    using Text = std::optional<std::string>;

    /// None for an unknown key, which is logged.
    static std::optional<Text> Lookup(std::string_view key);
    /// None for an unknown key.
    static std::optional<Text> Find(std::string_view key);
};

}  // namespace game
