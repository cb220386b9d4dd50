#pragma once

#include "engine/assets/Describe.h"
#include "platform/device/Http.h"

#include <string>

namespace ZandrelGames::PrivacyPolicyPopup {

/// The address of a document, authored as {"url": "https://..."}. The running game reads only `url`.
class DocumentUrl {
public:
    enum class MessageType { Info, Error };

    std::string url;
    bool valid = false;
    std::string message = "Not Yet Validated!";
    MessageType type = MessageType::Error;

    static void Describe(engine::Fields<DocumentUrl>& fields) { fields.Add("url", &DocumentUrl::url); }

    /// For whoever edits the configuration: asks the server whether this is the right kind of document. It must last
    /// until the answer has come.
    void Validate();
    /// Leaves the verdict on the server's answer in the fields above.
    void Judge(const platform::HttpResponse& answer);

    bool ShowErrorInfoBox() const { return !valid; }
    bool ShowSuccessInfoBox() const { return valid; }

protected:
    explicit DocumentUrl(std::string_view format) : m_format(format) {}

private:
    std::string MediaType() const { return "text/" + std::string(m_format); }
    void Report(MessageType kind, std::string verdict);

    std::string_view m_format;
};

struct HtmlUrl : DocumentUrl {
    HtmlUrl() : DocumentUrl("html") {}
};

struct MarkdownUrl : DocumentUrl {
    MarkdownUrl() : DocumentUrl("markdown") {}
};

}  // namespace ZandrelGames::PrivacyPolicyPopup
