#pragma once

#include "engine/assets/Assets.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Texts by key and language: {"entries": {"No Thanks": {"en": "No thanks", "de": "Nein danke"}, "Level": "Level"}}.
/// A plain string is the English text.
class StringTable {
public:
    struct Entry {
        std::string key;
        int id = 0;
    };

    /// The keys, which all languages share, in the order written.
    std::span<const Entry> Entries() const { return m_entries; }
    /// The entry's text in the selected language; none when that lacks it. A table that has no text at all in the
    /// selected language answers in English.
    std::optional<std::string> TextOf(int id) const;
    /// The same by the exact key.
    std::optional<std::string> Find(std::string_view key) const;

private:
    friend struct Codec<StringTable>;

    std::vector<Entry> m_entries;
    std::map<std::string, std::map<int, std::string>> m_textsByLanguage;
};

template <>
struct Codec<StringTable> {
    static void Load(StringTable& target, const Value& value, const LoadContext& context);
};

}  // namespace engine
