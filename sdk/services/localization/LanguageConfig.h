#pragma once

#include "engine/assets/Assets.h"
#include "engine/ui/localization/Locale.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Font;
}

namespace ZandrelGames::Localization {

using engine::Locale;

/// The asset "Config/LanguageConfig". A language's name is its English one.
class LanguageConfig : public engine::DataAsset {
public:
    std::vector<Locale> locales;
    /// By name: whether the language may be chosen.
    std::map<std::string, bool> ActiveLocaleSettings;
    /// By name.
    std::map<std::string, engine::Asset<engine::Font>> SpecialFonts;
    /// By code: the MD5 of the packaged language file. A new one replaces the player's copy.
    std::map<std::string, std::string> Md5Hashes;
    engine::Asset<engine::Font> DefaultFont;
    std::string DefaultLanguage = "English";
    std::string DefaultLanguageCode = "en";
    /// What `OnValidate` last found.
    std::string validationError;

    static void Describe(engine::Fields<LanguageConfig>& fields);

    /// Throws `std::out_of_range` when `ActiveLocaleSettings` lacks a locale.
    std::vector<Locale> ActiveLocales() const;
    // Null when there is none.
    const Locale* GetLocale(std::string_view code) const;
    const Locale* GetLocaleByName(std::string_view name) const;
    std::vector<std::string> GetLanguageNames() const;

    /// Lists it as inactive, unless it is listed.
    void AddLocale(const Locale& locale) { ActiveLocaleSettings.emplace(locale.name, false); }
    bool RemoveLocale(const Locale& locale) { return ActiveLocaleSettings.erase(locale.name) > 0; }
    /// For whoever edits the asset: brings the default code and the active list in line with `locales`.
    void OnValidate();
};

}  // namespace ZandrelGames::Localization
