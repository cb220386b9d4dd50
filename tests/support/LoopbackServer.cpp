/*
 * Runs an HTTP server on a thread of its own and answers GET requests from a table that the test
 * fills. The test's calls and the request handlers share that table, the list of requests seen and
 * the release flag, all under one mutex. A held reply blocks its handler until `Release`, which
 * the destructor also calls before it stops the server.
 */
#include "tests/support/LoopbackServer.h"

#include "engine/core/Strings.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tests {

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Noted before the reply is looked up, so a test can see a request that is still held or
        // that gets a 404.
        Request& seen = requests.emplace_back(Request{request.method, request.target});
        for (const auto& [name, value] : request.headers) seen.headers[engine::ToLower(name)] = value;

        // Copied, because the wait below gives up the mutex and `Serve` may then replace the
        // entry. `contains` comes first because `[]` alone would add an entry for an unknown path,
        // with the default status 200.
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
        if (reply.held) wakeUp.wait(lock, [this] { return released; });
        response.status = reply.status;
        response.body = reply.body;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable wakeUp;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
    bool released = false;
};

LoopbackServer::LoopbackServer() : m_state(std::make_unique<State>()) {
    httplib::Server& server = m_state->server;
    server.set_keep_alive_max_count(1);
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        m_state->Answer(request, response);
    });
    m_state->port = server.bind_to_any_port("127.0.0.1");
    if (m_state->port < 0) throw std::runtime_error("cannot listen on the loopback address");
    // `listen_after_bind` blocks until the server stops, hence the thread. The port is already
    // known by then, as binding came first.
    m_state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Must come before the join: a handler still waiting on a held reply would keep the server's
    // thread from ending.
    Release();
    m_state->server.stop();
    m_state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_state->port) + path;
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->replies[path] = std::move(reply);
}

void LoopbackServer::Release() {
    const std::scoped_lock lock(m_state->mutex);
    // Stays set, so replies marked `held` that are asked for later do not wait either.
    m_state->released = true;
    m_state->wakeUp.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}

}  // namespace tests
