/*
 * Finds texts in the manager's string table, with one linear search, `Find`, behind the public
 * calls. Its nested optional keeps two failures apart: no outer value means no such key, manager
 * or table, while an empty inner one means a key without text in this language.
 */
#include "game/flow/feedback/LocalizationManager.h"

#include "engine/core/StackTrace.h"
#include "engine/core/Strings.h"
#include "engine/ui/localization/StringTable.h"

namespace game {

void LocalizationManager::Describe(engine::Fields<LocalizationManager>& fields) {
    fields.Add("mtable", &LocalizationManager::mtable);
}

std::string LocalizationManager::GetLocalizationString(std::string_view key) {
    return Lookup(key).value_or(Text()).value_or("");
}

bool LocalizationManager::CheckLocalizationString(std::string_view key) {
    const std::optional<Text> found = Find(key);
    if (!found) engine::Log::Info("<CheckLocalizationString> " + engine::StackTrace());
    return found && *found && !(*found)->empty();
}

std::string LocalizationManager::GetLocalizationWordByWord(std::string_view text) {
    std::vector<std::string> words = engine::Split(text, " ");
    for (std::string& word : words) {
        const std::optional<Text> found = Lookup(engine::ToUpper(word));
        // A blank text keeps the word, while a missing one empties it: if `A` is known but has no
        // text and `B` is unknown, "a b" becomes " b" and is trimmed to "b".
        const bool blank = found && *found && (*found)->empty();
        if (found && !blank) word = found->value_or("");
    }
    return std::string(engine::Trim(engine::Join(words, " ")));
}

std::optional<LocalizationManager::Text> LocalizationManager::Lookup(std::string_view key) {
    std::optional<Text> found = Find(key);
    if (!found) engine::Log::Info(engine::StackTrace());
    return found;
}

std::optional<LocalizationManager::Text> LocalizationManager::Find(std::string_view key) {
    const auto manager = Instance();
    if (!manager || !manager->mtable) return std::nullopt;
    for (const engine::StringTable::Entry& entry : manager->mtable->Entries()) {
        // The first entry that matches decides, even when it has no text.
        if (!engine::EqualsIgnoreCase(engine::Trim(entry.key), key)) continue;
        const Text text = manager->mtable->TextOf(entry.id);
        return text ? Text(engine::Trim(*text)) : Text();
    }
    return std::nullopt;
}

}  // namespace game
