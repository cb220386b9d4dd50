#include "sdk/services/localization/tables/BasicLocalizeHelper.h"

#include "sdk/services/localization/Parlavo.h"

namespace ZandrelGames::Localization {

std::optional<std::string> BasicLocalizeHelper::TryGet(std::string_view key) const {
    if (!m_dataStore) return std::nullopt;
    const auto row = m_dataStore->Data.find(key);
    if (row == m_dataStore->Data.end()) return std::nullopt;
    for (const std::string& code : {ActiveLanguage(), Parlavo::Config().DefaultLanguageCode}) {
        if (const auto text = row->second.find(code); text != row->second.end()) return text->second;
    }
    return std::nullopt;
}

}  // namespace ZandrelGames::Localization
