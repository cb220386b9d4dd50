#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ZandrelGames::Localization {

/// Where the module keeps things.
class LocalizationUtility {
public:
    // Preference keys. The last is followed by a language code.
    static constexpr std::string_view PrefActiveLanguage = "PrefActiveLanguage";
    static constexpr std::string_view PrefsFirstLangInitialization = "PrefsFirstLangInitialization";
    static constexpr std::string_view PrefsLangImported = "PrefsLangImported_";

    /// The name of the packaged file.
    static std::string LocalLanguageFilePath(const std::string& code) { return "Languages/" + code + ".txt"; }
    static std::filesystem::path PersistentLanguagesFolder();
    static std::filesystem::path PersistentLanguageFilePath(const std::string& code) {
        return PersistentLanguagesFolder() / (code + ".txt");
    }
    static void CheckRootDirectory() { std::filesystem::create_directories(PersistentLanguagesFolder()); }
};

}  // namespace ZandrelGames::Localization
