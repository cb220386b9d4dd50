/*
 * Gives helpers one shared way to change language, leaving the loading and the lookup of texts to
 * subclasses.
 */
#pragma once

#include "sdk/services/localization/ILocalizeHelper.h"

namespace ZandrelGames::Localization {

/// A helper that follows `Parlavo`'s language for as long as it lives.
class BaseLocalizeHelper : public virtual ILocalizeHelper {
public:
    // A copy would skip the registering constructor and yet deregister in its destructor.
    BaseLocalizeHelper(const BaseLocalizeHelper&) = delete;
    BaseLocalizeHelper& operator=(const BaseLocalizeHelper&) = delete;
    ~BaseLocalizeHelper() override;

    const std::string& ActiveLanguage() const final { return m_activeLanguage; }
    void InitializeDefault() override;
    void Change(std::string newLanguage) final;
    void ChangeBySystemLanguage(std::string_view systemLanguage) final;

protected:
    BaseLocalizeHelper();

private:
    // Must throw on failure, since Change records the language as soon as this returns.
    virtual void LoadData(const std::string& targetLanguageCode) = 0;

    std::string m_activeLanguage;
};

}  // namespace ZandrelGames::Localization
