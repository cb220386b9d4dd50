#pragma once

#include "sdk/services/localization/BaseLocalizeHelper.h"

#include <map>

namespace ZandrelGames::Localization {

/// Reads "Languages/CODE.txt", one "key = text" a line, from a copy in the data folder.
class DefaultLocalizeService final : public BaseLocalizeHelper, public ILocalizeService {
public:
    std::optional<std::string> TryGet(std::string_view key) const override;
    void InvokeLanguageChangeWhenReady() override;

private:
    using Translations = std::map<std::string, std::string, std::less<>>;

    void LoadData(const std::string& code) override;
    void ImportLanguage(const std::string& code, const std::string& md5Hash) const;
    void ReadLine(std::string_view line, Translations& translations) const;

    Translations m_translations;
};

}  // namespace ZandrelGames::Localization
