#pragma once

#include "engine/Engine.h"
#include "sdk/services/localization/ILocalizeHelper.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

namespace ZandrelGames::Localization {

/// A component that shows texts. While enabled it follows the language, and when enabled again it catches up.
class LocalizedViewBase : public engine::Component {
protected:
    /// The helper that it reads from; null when there is none.
    virtual ILocalizeHelper* Localizer() = 0;
    /// Once, when it is first enabled.
    virtual void Initialize() = 0;
    virtual void OnLanguageChange() = 0;
    /// Follows `OnLanguageChange` when the language has a font.
    virtual void OnFontChange(const Asset<engine::Font>& font) = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
    void CheckLanguageChange(const std::string& newLanguage);

    bool m_isInitialized = false;
};

}  // namespace ZandrelGames::Localization
