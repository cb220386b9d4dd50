#pragma once

#include "sdk/foundation/framework/ZGUtility.h"
#include "sdk/foundation/framework/lifecycle/AsyncSingleton.h"
#include "sdk/services/localization/ILocalizeHelper.h"
#include "sdk/services/localization/LanguageConfig.h"

#include <memory>

namespace ZandrelGames::Localization {

/// Chooses the language of the SDK's texts and keeps it. A change reaches every helper first, and then the views.
class Parlavo final : public Nubrel::AsyncSingletonBehaviour<Parlavo> {
public:
    /// The load-time hook, before the first scene.
    static void InjectDefault();
    /// Takes the first service as the main one and starts; refuses any later one.
    static void SetService(const std::string& name, std::unique_ptr<ILocalizeService> service);
    /// Null until one is set.
    ILocalizeService* MainService() const { return m_mainService.get(); }

    static LanguageConfig& Config() { return Nubrel::ZGUtility::Config<LanguageConfig>(); }
    static std::vector<Locale> ActiveLocales() { return Config().ActiveLocales(); }
    /// As last asked for, even when the helpers fell back to the default language.
    static const std::string& ActiveLanguageCode();
    /// The active language's own font, or else the default one; none for an unknown language.
    static engine::Asset<engine::Font> SpecialFont();
    /// Carries the new language's code.
    static engine::Event<const std::string&>& OnLanguageChange();

    /// Changes to the stored language, or else to the device's; to the default one when that is unknown.
    void InitializeDefault();
    /// False for an unknown code. Throws when the language cannot be loaded, and the old one stays.
    bool ChangeLanguageByCode(const std::string& code);
    static void InvokeLanguageChange(const std::string& newLanguage);
    /// Tells the views.
    static void InvokeLanguageChange();

    // `BaseLocalizeHelper` calls these.
    static void AddHelper(ILocalizeHelper& helper);
    static void RemoveHelper(ILocalizeHelper& helper);

private:
    void OnInitialize(Nubrel::ResultCallback setResult) override;
    bool TryStart();

    std::unique_ptr<ILocalizeService> m_mainService;
};

}  // namespace ZandrelGames::Localization
