#pragma once

#include "sdk/services/localization/tables/BasicLocalizeHelper.h"
#include "sdk/services/localization/views/LocalizedViewBase.h"

namespace ZandrelGames::DataUsageConsent {

/// Fills the default consent popup's labels from a table of its own.
class DataConsentLocalizedView : public Localization::LocalizedViewBase {
public:
    Asset<Localization::BaseDataStore> dataStore;
    Ref<engine::Text> ThanksForDownloadingText;
    Ref<engine::Text> DataConsentCheckText;
    Ref<engine::Text> ConfirmAndPlayText;

    static void Describe(engine::Fields<DataConsentLocalizedView>& fields);

    /// Logs what the template lacks.
    void OnValidate() const;

private:
    Localization::ILocalizeHelper* Localizer() override { return m_localizer ? &*m_localizer : nullptr; }
    void Initialize() override { m_localizer.emplace(dataStore).InitializeDefault(); }
    void OnLanguageChange() override;
    void OnFontChange(const Asset<engine::Font>& font) override;
    /// The label keeps its text when the table lacks a piece, or has a malformed one.
    void SetConsentCheckText();

    std::optional<Localization::BasicLocalizeHelper> m_localizer;
};

}  // namespace ZandrelGames::DataUsageConsent
