#include "game/flow/feedback/LocalizationManager.h"

#include "engine/core/StackTrace.h"
#include "engine/core/Strings.h"
#include "engine/ui/localization/StringTable.h"

namespace game {

void LocalizationManager::Describe(engine::Fields<LocalizationManager>& fields) {
    fields.Add("mtable", &LocalizationManager::mtable);
}

std::string LocalizationManager::GetLocalizationString(std::string_view key) {
    return Lookup(key).value_or("");
}

bool LocalizationManager::CheckLocalizationString(std::string_view key) {
    const std::optional<std::string> text = Find(key);
    if (!text) engine::Log::Info("<CheckLocalizationString> " + engine::StackTrace());
    return text && !text->empty();
}

std::string LocalizationManager::GetLocalizationWordByWord(std::string_view text) {
    std::vector<std::string> words = engine::Split(text, " ");
    for (std::string& word : words) word = Lookup(engine::ToUpper(word)).value_or(word);
    return std::string(engine::Trim(engine::Join(words, " ")));
}

std::optional<std::string> LocalizationManager::Lookup(std::string_view key) {
    std::optional<std::string> text = Find(key);
    if (!text) engine::Log::Info(engine::StackTrace());
    return text;
}

std::optional<std::string> LocalizationManager::Find(std::string_view key) {
    const auto manager = Instance();
    if (!manager || !manager->mtable) return std::nullopt;
    for (const engine::StringTable::Entry& entry : manager->mtable->Entries()) {
        if (!engine::EqualsIgnoreCase(engine::Trim(entry.key), key)) continue;
        return std::string(engine::Trim(manager->mtable->TextOf(entry.id).value_or("")));
    }
    return std::nullopt;
}

}  // namespace game
