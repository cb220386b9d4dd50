/*
 * Sends a GET and returns at once with an object that the answer fills in later.
 */
#include "sdk/services/WebRequest.h"

#include "engine/core/Strings.h"

namespace ZandrelGames {

std::shared_ptr<WebRequest> FetchRequestFromUrl(const std::string& url) {
    if (engine::Trim(url).empty()) return nullptr;
    auto request = std::make_shared<WebRequest>();
    // The callback shares ownership, so the request stays alive for its answer even if the caller
    // drops it.
    platform::Http::Send({.url = url},
                         [request](const platform::HttpResponse& response) { request->Complete(response); });
    return request;
}

}  // namespace ZandrelGames
