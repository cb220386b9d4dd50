#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tests {

/// A real HTTP server on this machine, for as long as it lives. A path that it does not serve answers 404.
class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        /// Keeps the client waiting until `Release`, or for ever.
        bool held = false;
    };

    struct Request {
        std::string method;
        std::string target;
        /// By lower-case name.
        std::map<std::string, std::string> headers;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = {}) const;
    void Serve(const std::string& path, Reply reply);
    /// Lets the held replies go, from now on.
    void Release();
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace tests
