#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

struct HttpRequest {
    enum class Method { Get, Head };

    std::string url;
    Method method = Method::Get;
    std::map<std::string, std::string> headers;
    /// In the application's real time.
    float timeoutSeconds = 30;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;
    /// Empty exactly when the status is 2xx.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

/// The web client. It speaks only http and https, and fails without trying while the network is unreachable.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// `done` is called once, on the main thread and in a later frame.
    static void Send(HttpRequest request, Callback done);
    static int PendingCount();
};

}  // namespace platform
