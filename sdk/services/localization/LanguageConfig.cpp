#include "sdk/services/localization/LanguageConfig.h"

#include "engine/ui/text/Font.h"
#include "sdk/foundation/logging/Extensions.h"

namespace ZandrelGames::Localization {

void LanguageConfig::Describe(engine::Fields<LanguageConfig>& fields) {
    fields.Add("locales", &LanguageConfig::locales);
    fields.Add("ActiveLocaleSettings", &LanguageConfig::ActiveLocaleSettings);
    fields.Add("SpecialFonts", &LanguageConfig::SpecialFonts);
    fields.Add("Md5Hashes", &LanguageConfig::Md5Hashes);
    fields.Add("DefaultFont", &LanguageConfig::DefaultFont);
    fields.Add("DefaultLanguage", &LanguageConfig::DefaultLanguage);
    fields.Add("DefaultLanguageCode", &LanguageConfig::DefaultLanguageCode);
}

std::vector<Locale> LanguageConfig::ActiveLocales() const {
    std::vector<Locale> active;
    for (const Locale& locale : locales) {
        const auto setting = ActiveLocaleSettings.find(locale.name);
        if (setting == ActiveLocaleSettings.end()) throw std::out_of_range("ActiveLocaleSettings lacks " + locale.name);
        if (setting->second) active.push_back(locale);
    }
    return active;
}

const Locale* LanguageConfig::GetLocale(std::string_view code) const {
    const auto found = std::ranges::find(locales, code, &Locale::code);
    return found == locales.end() ? nullptr : &*found;
}

const Locale* LanguageConfig::GetLocaleByName(std::string_view name) const {
    const auto found = std::ranges::find(locales, name, &Locale::name);
    return found == locales.end() ? nullptr : &*found;
}

std::vector<std::string> LanguageConfig::GetLanguageNames() const {
    std::vector<std::string> names;
    std::ranges::transform(locales, std::back_inserter(names), &Locale::name);
    return names;
}

void LanguageConfig::OnValidate() {
    const Locale* defaultLocale = GetLocaleByName(DefaultLanguage);
    validationError = defaultLocale ? "" : "Default Language Does Not Exist!";
    if (!defaultLocale) return;
    DefaultLanguageCode = defaultLocale->code;

    std::erase_if(ActiveLocaleSettings, [this](const auto& setting) { return !GetLocaleByName(setting.first); });
    for (const Locale& locale : locales) AddLocale(locale);
    for (const auto& [name, font] : SpecialFonts) {
        if (!GetLocaleByName(name)) validationError += "Font " + name + " does not exist\n";
    }
    if (!std::exchange(ActiveLocaleSettings[DefaultLanguage], true)) {
        Utilities::Extensions::Warn(*this, "Default Language Set to Active.");
    }
}

}  // namespace ZandrelGames::Localization
