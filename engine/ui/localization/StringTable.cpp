/*
 * Loads texts into a map by language and then by entry id, and looks them up in the selected
 * language. A key leads to an id, and the id to the text.
 */
#include "engine/ui/localization/StringTable.h"

#include "engine/ui/localization/Locale.h"

namespace engine {

std::optional<std::string> StringTable::TextOf(int id) const {
    auto language = m_textsByLanguage.find(Locale::SelectedCode());
    // The fallback is for the whole table, not for one text: if it has any German text, an id
    // without one gives none, not the English.
    if (language == m_textsByLanguage.end()) language = m_textsByLanguage.find(std::string(Locale::kEnglish));
    if (language == m_textsByLanguage.end() || !language->second.contains(id)) return std::nullopt;
    return language->second.at(id);
}

std::optional<std::string> StringTable::Find(std::string_view key) const {
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    return entry == m_entries.end() ? std::nullopt : TextOf(entry->id);
}

void Codec<StringTable>::Load(StringTable& target, const Value& value, const LoadContext& context) {
    const LoadContext entries = context.Member("entries");
    target = {};
    for (const auto& [key, texts] : FromValue<ValueMap>(value["entries"], entries)) {
        // Ids count up from 0 and match the entry's index.
        const int id = static_cast<int>(target.m_entries.size());
        target.m_entries.push_back({key, id});
        // A plain string is wrapped as a map with one English text, so both forms load the same
        // way.
        const Value byLanguage = texts.IsString() ? ValueMap{{std::string(Locale::kEnglish), texts}} : texts;
        for (const auto& [code, text] :
             FromValue<std::map<std::string, std::string>>(byLanguage, entries.Member(key))) {
            target.m_textsByLanguage[code][id] = text;
        }
    }
}

}  // namespace engine
