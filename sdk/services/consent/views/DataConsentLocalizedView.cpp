/*
 * Puts localized texts and the font into the consent popup's labels. OnLanguageChange fills two
 * labels directly and leaves the third to SetConsentCheckText, which builds clickable document
 * names and places them in a longer paragraph. The link ids are DetailedConsentView's constants,
 * and that view compares a clicked link with the same ones. Initialize must have created
 * m_localizer before a language change arrives.
 */
#include "sdk/services/consent/views/DataConsentLocalizedView.h"

#include "engine/ui/text/Text.h"
#include "platform/device/DeviceInfo.h"
#include "sdk/services/consent/DataUsageConsentManager.h"
#include "sdk/services/consent/views/DetailedConsentView.h"

namespace ZandrelGames::DataUsageConsent {

namespace {

ILog& Log() {
    return DataUsageConsentManager::Instance().Logger();
}

// The id stays hidden and the text is shown in bold green: id "terms" with text "Terms of Use"
// shows the three words and identifies a click on them as "terms".
std::string Link(std::string_view id, const std::string& text) {
    return Format(R"(<link="{0}"><color=#00C000><b>{1}</b></color></link>)", id, text);
}

/// Throws for a placeholder that has no argument, which the player would otherwise get to read.
template <class... Args>
std::string FormatStrictly(const std::string& format, const Args&... arguments) {
    constexpr std::size_t kMostPlaceholders = 10;
    // The search starts at the first index that has no argument. With three arguments it looks for
    // "{3}" to "{9}", with four for "{4}" to "{9}".
    for (std::size_t index = sizeof...(Args); index < kMostPlaceholders; ++index) {
        const std::string placeholder = "{" + std::to_string(index) + "}";
        if (format.find(placeholder) != format.npos) throw std::invalid_argument(placeholder + " has no argument");
    }
    return Format(format, arguments...);
}

}  // namespace

void DataConsentLocalizedView::Describe(engine::Fields<DataConsentLocalizedView>& fields) {
    fields.Add("dataStore", &DataConsentLocalizedView::dataStore);
    fields.Add("ThanksForDownloadingText", &DataConsentLocalizedView::ThanksForDownloadingText);
    fields.Add("DataConsentCheckText", &DataConsentLocalizedView::DataConsentCheckText);
    fields.Add("ConfirmAndPlayText", &DataConsentLocalizedView::ConfirmAndPlayText);
}

// The two labels that only cause a warning are tested before each use. The store and
// DataConsentCheckText are used without a test, hence the fatal level.
void DataConsentLocalizedView::OnValidate() const {
    if (!dataStore) Log().Fatal("dataStore is needed for localization, cannot be null.");
    if (!ThanksForDownloadingText) Log().Warn("ThanksForDownloadingText is null.");
    if (!ConfirmAndPlayText) Log().Warn("ConfirmAndPlayText is null.");
    if (!DataConsentCheckText) Log().Fatal("DataConsentCheckText is needed for localization, cannot be null.");
}

void DataConsentLocalizedView::OnLanguageChange() {
    if (ThanksForDownloadingText) {
        ThanksForDownloadingText->SetText(
            Format(m_localizer->Get("ThanksForDownloading"), platform::ApplicationInfo::Current().productName));
    }
    if (ConfirmAndPlayText) {
        // UseNativeTexts also selects the paragraph in SetConsentCheckText, so the button and the
        // body text switch together.
        ConfirmAndPlayText->SetText(
            m_localizer->Get(DataUsageConsentManager::Config().UseNativeTexts ? "OK" : "ConfirmAndPlay"));
    }
    SetConsentCheckText();
}

void DataConsentLocalizedView::OnFontChange(const Asset<engine::Font>& font) {
    for (const Ref<engine::Text>& label : {ThanksForDownloadingText, ConfirmAndPlayText, DataConsentCheckText}) {
        if (label) label->SetFont(font);
    }
}

void DataConsentLocalizedView::SetConsentCheckText() {
    const std::string check = m_localizer->Get("DataConsentCheck");
    const std::string paragraph = m_localizer->Get("DataConsentParagraph");
    const std::string privacyName = m_localizer->Get("DataConsentCheckPP");
    const std::string termsName = m_localizer->Get("DataConsentCheckToS");
    // Leaves before the label is touched, so one empty piece cannot produce a paragraph with a gap
    // or a link without words.
    if (check.empty() || paragraph.empty() || privacyName.empty() || termsName.empty()) return;

    const std::string privacy = Link(DetailedConsentView::kPrivacyLink, privacyName);
    const std::string terms = Link(DetailedConsentView::kTermsLink, termsName);
    const platform::ApplicationInfo& application = platform::ApplicationInfo::Current();
    const DataUsageConsentConfig& config = DataUsageConsentManager::Config();
    try {
        // In this text "{0}" is the product name, "{1}" the privacy link and "{2}" the terms link.
        const std::string native =
            FormatStrictly(m_localizer->Get("NativeConsentParagraph"), application.productName, privacy, terms);
        // The other text numbers its arguments differently: "{0}" privacy link, "{1}" terms link,
        // "{2}" company name, "{3}" age restriction. Paragraph and check are joined before
        // formatting, so both use this one numbering.
        DataConsentCheckText->SetText(config.UseNativeTexts
                                          ? native
                                          : FormatStrictly(paragraph + "\n\n" + check, privacy, terms,
                                                           application.companyName, config.AgeRestriction));
    } catch (const std::invalid_argument& error) {
        Log().Fatal("Format error in: " + check, error);
    }
}

}  // namespace ZandrelGames::DataUsageConsent
