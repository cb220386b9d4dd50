#include "sdk/services/privacy/DocumentUrl.h"

namespace ZandrelGames::PrivacyPolicyPopup {

namespace {

std::string StatusName(int status) {
    switch (status) {
        case 400: return "BadRequest";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "NotFound";
        case 405: return "MethodNotAllowed";
        case 406: return "NotAcceptable";
        case 410: return "Gone";
        case 500: return "InternalServerError";
        case 502: return "BadGateway";
        case 503: return "ServiceUnavailable";
        default: return std::to_string(status);
    }
}

std::string MediaTypeOf(const platform::HttpResponse& answer) {
    const auto header = answer.headers.find("content-type");
    if (header == answer.headers.end()) return {};
    return engine::ToLower(engine::Trim(engine::Split(header->second, ";").front()));
}

}  // namespace

void DocumentUrl::Validate() {
    url = std::string(engine::Trim(url));
    if (url.empty()) return Report(MessageType::Error, "Invalid URL! URL cannot be empty!");
    if (!url.starts_with("https://")) return Report(MessageType::Error, "Invalid URL! URL must start with 'https://'");
    Report(MessageType::Info, "Validating...");
    platform::Http::Send(
        {.url = url, .method = platform::HttpRequest::Method::Head, .headers = {{"Accept", MediaType()}}},
        [this](const platform::HttpResponse& answer) { Judge(answer); });
}

void DocumentUrl::Judge(const platform::HttpResponse& answer) {
    if (answer.status == 0) {
        Report(MessageType::Error, "Invalid URL. " + answer.error);
    } else if (MediaTypeOf(answer) != MediaType()) {
        Report(MessageType::Error, engine::Format("Invalid URL! URL must return a {0} file!", m_format));
    } else if (!answer.Succeeded()) {
        Report(MessageType::Error, "Invalid URL. Request responded with status code: " + StatusName(answer.status));
    } else {
        Report(MessageType::Info, "Valid URL!");
        valid = true;
    }
}

void DocumentUrl::Report(MessageType kind, std::string verdict) {
    valid = false;
    type = kind;
    message = std::move(verdict);
}

}  // namespace ZandrelGames::PrivacyPolicyPopup
