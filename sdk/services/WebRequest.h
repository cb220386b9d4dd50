#pragma once

#include "platform/device/Http.h"

#include <memory>
#include <optional>

namespace ZandrelGames {

/// A request under way, for a routine to wait on.
class WebRequest {
public:
    bool IsDone() const { return m_response.has_value(); }
    /// Throws until it is done.
    const platform::HttpResponse& Response() const { return m_response.value(); }

    void Complete(platform::HttpResponse response) { m_response = std::move(response); }

private:
    std::optional<platform::HttpResponse> m_response;
};

/// Starts a GET. None for a blank URL.
std::shared_ptr<WebRequest> FetchRequestFromUrl(const std::string& url);

}  // namespace ZandrelGames
