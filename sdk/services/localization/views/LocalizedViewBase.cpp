#include "sdk/services/localization/views/LocalizedViewBase.h"

#include "sdk/foundation/logging/Extensions.h"
#include "sdk/services/localization/Parlavo.h"

namespace ZandrelGames::Localization {

void LocalizedViewBase::OnEnable() {
    if (!std::exchange(m_isInitialized, true)) Initialize();
    Parlavo::OnLanguageChange().Add(this, &LocalizedViewBase::CheckLanguageChange);
    if (!Localizer()) return Utilities::Extensions::Error(*this, "localizer is null.");
    CheckLanguageChange(Localizer()->ActiveLanguage());
}

void LocalizedViewBase::OnDisable() {
    Parlavo::OnLanguageChange().Remove(this, &LocalizedViewBase::CheckLanguageChange);
}

void LocalizedViewBase::CheckLanguageChange(const std::string&) {
    OnLanguageChange();
    if (const Asset<engine::Font> font = Parlavo::SpecialFont()) OnFontChange(font);
}

}  // namespace ZandrelGames::Localization
