#include "sdk/services/localization/Parlavo.h"

#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "sdk/foundation/logging/Extensions.h"
#include "sdk/services/localization/DefaultLocalizeService.h"
#include "sdk/services/localization/LocalizationUtility.h"

namespace ZandrelGames::Localization {

namespace Extensions = Utilities::Extensions;
using Nubrel::InitializationResult;
using platform::Preferences;

namespace {

struct Language {
    std::string code;
    std::vector<ILocalizeHelper*> helpers;
    engine::Event<const std::string&> changed;
};

Language& Active() {
    return engine::PerRun<Language>::Get();
}

void EmptyFolderOnFirstStart() {
    if (Preferences::HasKey(LocalizationUtility::PrefsFirstLangInitialization)) return;
    std::filesystem::remove_all(LocalizationUtility::PersistentLanguagesFolder());
    LocalizationUtility::CheckRootDirectory();
    Preferences::SetInt(LocalizationUtility::PrefsFirstLangInitialization, 1);
}

}  // namespace

void Parlavo::InjectDefault() {
    SetService("DefaultLocalizeService", std::make_unique<DefaultLocalizeService>());
}

void Parlavo::SetService(const std::string& name, std::unique_ptr<ILocalizeService> service) {
    Parlavo& parlavo = *Instance();
    if (parlavo.m_mainService) {
        return Extensions::Error(parlavo,
                                 "Cannot register " + name + ", localization service has already been initialized.");
    }
    parlavo.m_mainService = std::move(service);
    Extensions::Debug(parlavo, name + " is registered as sole service Parlavo");
    parlavo.Initialize();
}

const std::string& Parlavo::ActiveLanguageCode() {
    return Active().code;
}

engine::Asset<engine::Font> Parlavo::SpecialFont() {
    const Locale* locale = Config().GetLocale(ActiveLanguageCode());
    if (!locale) return nullptr;
    const auto special = Config().SpecialFonts.find(locale->name);
    return special == Config().SpecialFonts.end() ? Config().DefaultFont : special->second;
}

engine::Event<const std::string&>& Parlavo::OnLanguageChange() {
    return Active().changed;
}

void Parlavo::InitializeDefault() {
    const std::string code =
        Preferences::GetString(LocalizationUtility::PrefActiveLanguage, platform::DeviceInfo::Current().languageCode);
    ChangeLanguageByCode(Config().GetLocale(code) ? code : Config().DefaultLanguageCode);
}

bool Parlavo::ChangeLanguageByCode(const std::string& code) {
    if (!Config().GetLocale(code)) {
        Extensions::Error(*this, "Cannot find a " + code + " in existing locales.");
        return false;
    }
    InvokeLanguageChange(code);
    return true;
}

void Parlavo::InvokeLanguageChange(const std::string& newLanguage) {
    if (newLanguage == ActiveLanguageCode()) return;
    for (ILocalizeHelper* helper : Active().helpers) helper->Change(newLanguage);
    Active().code = newLanguage;
    if (ILocalizeService* service = Instance()->MainService()) service->InvokeLanguageChangeWhenReady();
}

void Parlavo::InvokeLanguageChange() {
    OnLanguageChange().RaiseGuarded(std::string(ActiveLanguageCode()));
}

void Parlavo::AddHelper(ILocalizeHelper& helper) {
    Active().helpers.push_back(&helper);
}

void Parlavo::RemoveHelper(ILocalizeHelper& helper) {
    if (Language* language = engine::PerRun<Language>::Peek()) std::erase(language->helpers, &helper);
}

void Parlavo::OnInitialize(Nubrel::ResultCallback setResult) {
    if (!IsReady())
        setResult(TryStart() ? InitializationResult::Initialized : InitializationResult::FailedToInitialize);
}

bool Parlavo::TryStart() {
    if (!Nubrel::ZGUtility::HasConfig<LanguageConfig>()) {
        Extensions::Error(*this, "LanguageConfig does not exist.");
        return false;
    }
    if (!m_mainService) return false;
    try {
        EmptyFolderOnFirstStart();
        InitializeDefault();
        return true;
    } catch (const std::exception& error) {
        Extensions::Error(*this, error.what());
        return false;
    }
}

}  // namespace ZandrelGames::Localization
