#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ZandrelGames::Localization {

/// A source of texts in one language at a time. Languages go by their codes.
class ILocalizeHelper {
public:
    virtual ~ILocalizeHelper() = default;

    virtual const std::string& ActiveLanguage() const = 0;
    /// Changes to the language last loaded, or else to the device's.
    virtual void InitializeDefault() = 0;
    /// One that is not active means the default language. A failed load throws, and changes nothing.
    virtual void Change(std::string newLanguage) = 0;
    /// By the language's English name.
    virtual void ChangeBySystemLanguage(std::string_view systemLanguage) = 0;

    virtual std::optional<std::string> TryGet(std::string_view key) const = 0;
    std::string Get(std::string_view key, std::string_view fallback = {}) const {
        return TryGet(key).value_or(std::string(fallback));
    }
};

/// The main helper, which also says when a change of language may be announced.
class ILocalizeService : public virtual ILocalizeHelper {
public:
    virtual void InvokeLanguageChangeWhenReady() = 0;
};

}  // namespace ZandrelGames::Localization
