/*
 * Keeps a helper's language in step with the stored preference. The constructor and destructor
 * register and remove it with Parlavo. Every change ends in Change, which settles on a locale, has
 * the subclass load its texts and then stores the code for the next InitializeDefault.
 */
#include "sdk/services/localization/BaseLocalizeHelper.h"

#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "sdk/foundation/logging/Extensions.h"
#include "sdk/services/localization/LocalizationUtility.h"
#include "sdk/services/localization/Parlavo.h"

namespace ZandrelGames::Localization {

using platform::Preferences;

BaseLocalizeHelper::BaseLocalizeHelper() {
    Parlavo::AddHelper(*this);
}

BaseLocalizeHelper::~BaseLocalizeHelper() {
    Parlavo::RemoveHelper(*this);
}

void BaseLocalizeHelper::InitializeDefault() {
    Change(
        Preferences::GetString(LocalizationUtility::PrefActiveLanguage, platform::DeviceInfo::Current().languageCode));
}

void BaseLocalizeHelper::Change(std::string newLanguage) {
    if (!m_activeLanguage.empty() && newLanguage == m_activeLanguage) return;
    if (std::ranges::count(Parlavo::ActiveLocales(), newLanguage, &Locale::code) == 0) {
        const std::string& fallback = Parlavo::Config().DefaultLanguageCode;
        Utilities::Extensions::WarnFormat(
            *this, "Selected Language {0} is not among active locales, resetting to default {1}.", newLanguage,
            fallback);
        // The default is not checked against the active locales, so the subclass must be able to
        // load it.
        newLanguage = fallback;
    }
    // Loading comes first because it may throw: the active language and the preference then keep
    // their old values.
    LoadData(newLanguage);
    m_activeLanguage = std::move(newLanguage);
    Preferences::SetString(LocalizationUtility::PrefActiveLanguage, m_activeLanguage);
}

void BaseLocalizeHelper::ChangeBySystemLanguage(std::string_view systemLanguage) {
    const Locale* locale = Parlavo::Config().GetLocaleByName(systemLanguage);
    // An unknown name is passed on as if it were a code, which normally ends at the default
    // language.
    Change(locale ? locale->code : std::string(systemLanguage));
}

}  // namespace ZandrelGames::Localization
