#pragma once

#include "engine/assets/Template.h"
#include "sdk/foundation/framework/lifecycle/ModuleConfig.h"
#include "sdk/services/privacy/DocumentUrl.h"

namespace ZandrelGames::PrivacyPolicyPopup {

enum class RedirectMode { InGamePopup, OpenWebpage };

/// Markdown, authored as one text or as a list of its lines.
struct DocumentText {
    std::string markdown;
};

class PrivacyPolicyConfig : public Nubrel::ModuleConfig {
public:
    RedirectMode Mode = RedirectMode::InGamePopup;

    // For `OpenWebpage`.
    HtmlUrl privacyPolicyURL;
    HtmlUrl termsAndConditionsURL;

    // For `InGamePopup`. A fetched document replaces the text.
    float fetchRequestTimeout = 2.5f;
    MarkdownUrl privacyPolicyTextFetchURL;
    MarkdownUrl termsAndConditionsTextFetchURL;
    DocumentText privacyPolicyText;
    DocumentText termsAndConditionsText;
    engine::Template portraitTemplate;
    engine::Template wideScreenTemplate;
    bool androidSystemBackButtonEnabled = true;

    static void Describe(engine::Fields<PrivacyPolicyConfig>& fields);

    bool InternetRequired() const override { return Mode == RedirectMode::InGamePopup; }
};

}  // namespace ZandrelGames::PrivacyPolicyPopup

template <>
struct engine::Codec<ZandrelGames::PrivacyPolicyPopup::DocumentText> {
    static void Load(ZandrelGames::PrivacyPolicyPopup::DocumentText& target, const Value& value,
                     const LoadContext& context) {
        target.markdown =
            value.IsList() ? Join(FromValue<std::vector<std::string>>(value, context), "\n") : value.AsString();
    }
};
