/*
 * Runs web requests on libcurl's multi interface without a thread of its own. `Http::Send` turns a
 * request away or hands it to the run's `Client`, which keeps a `Transfer` for it and moves all of
 * them forward once in each input phase. A transfer ends by completing, failing or passing its
 * deadline, and its callback then goes through the main dispatcher. Callbacks thus never run
 * inside `Send` or while the list of transfers is being walked.
 */
#include "platform/device/Http.h"

#include "engine/core/Clock.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "platform/device/OutgoingCalls.h"
#include "platform/device/Reachability.h"

#include <curl/curl.h>

#include <list>

namespace platform {
namespace {

// 64 << 20 is 67,108,864 bytes; a body of exactly that size still passes.
constexpr std::size_t kLargestBody = 64 << 20;
constexpr long kMostRedirects = 8;
/// A virtual clock would race past any real server, so each of its frames gives the network this long.
constexpr int kVirtualFrameWaitMs = 5;

/// One request under way.
class Transfer {
public:
    // The deadline is fixed here, so redirects share it: a request made at 100 s with a timeout of
    // 30 is overdue at 130 s, however many hops it took.
    Transfer(CURLM* multi, const HttpRequest& request, Http::Callback done)
        : m_multi(multi),
          m_done(std::move(done)),
          m_deadline(engine::Time::Precise(engine::TimeBase::Real) + request.timeoutSeconds) {
        for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
        curl_easy_setopt(m_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, kMostRedirects);
        // Keeps libcurl from using signals for its timeouts, which is unsuitable in a process with
        // several threads.
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        // Loopback addresses are reached directly even when the environment names a proxy.
        curl_easy_setopt(m_easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(m_easy, CURLOPT_NOBODY, request.method == HttpRequest::Method::Head ? 1L : 0L);
        curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Transfer::ReceiveBody);
        // libcurl keeps this pointer until the transfer ends, so a `Transfer` must never change
        // its address. Copying is deleted for that reason, and the client holds transfers in a
        // `std::list`, whose nodes stay where they are.
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, &m_response.body);
        curl_multi_add_handle(m_multi, m_easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The order matters: the handle has to leave the multi handle before it is cleaned up, and the
    // header list, which libcurl does not copy, has to outlive the handle's use of it.
    ~Transfer() {
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        curl_slist_free_all(m_headers);
    }

    bool Uses(const CURL* easy) const { return easy == m_easy; }
    bool IsOverdue() const { return engine::Time::HasReached(m_deadline, engine::TimeBase::Real); }

    // Moves the callback and the response out, so it may be called only once, just before the
    // transfer is removed.
    void Finish(CURLcode result) {
        if (result == CURLE_OK) {
            ReadStatusAndHeaders();
        } else {
            // Replaces the whole response, so a failed transfer reports status 0 and no part of a
            // body that had begun to arrive.
            m_response = {.error = curl_easy_strerror(result)};
        }
        engine::Dispatcher::Main().Post(
            [done = std::move(m_done), response = std::move(m_response)] { done(response); });
    }

private:
    static std::size_t ReceiveBody(const char* bytes, std::size_t, std::size_t count, std::string* body) {
        // Returning less than `count` makes libcurl abort the transfer with a write error, which
        // reaches the caller through `Finish`.
        if (body->size() + count > kLargestBody) return 0;
        body->append(bytes, count);
        return count;
    }

    void AddHeader(const std::string& line) {
        // A line break inside a header would end it and begin another, so such a header is left
        // out and the request goes without it.
        if (line.find_first_of("\r\n") == line.npos) m_headers = curl_slist_append(m_headers, line.c_str());
    }

    void ReadStatusAndHeaders() {
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        m_response.status = static_cast<int>(status);
        // Integer division keeps the first digit: 204 gives 2 and counts as success, 404 gives 4
        // and sets an error. Headers and body are kept in both cases.
        if (status / 100 != 2) m_response.error = engine::Format("HTTP status {0}", status);
        // The -1 asks for the last response of a redirect chain. When a name occurs more than
        // once, the last value replaces the earlier ones.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(m_easy, CURLH_HEADER, -1, header));) {
            m_response.headers[engine::ToLower(header->name)] = header->value;
        }
    }

    CURLM* m_multi;
    CURL* m_easy = curl_easy_init();
    curl_slist* m_headers = nullptr;
    Http::Callback m_done;
    HttpResponse m_response;
    double m_deadline;
};

class Client {
public:
    Client() { engine::FrameLoop::At(engine::Phase::Input).Add(this, &Client::Poll); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client() {
        // Each transfer removes itself from the multi handle on destruction, so all must go before
        // that handle does; left to the members' own destruction, they would go after it.
        m_transfers.clear();
        curl_multi_cleanup(m_multi);
    }

    void Start(const HttpRequest& request, Http::Callback done) {
        // This only adds the handle; the transfer advances in `Poll`.
        m_transfers.emplace_back(m_multi, request, std::move(done));
    }
    int PendingCount() const { return static_cast<int>(m_transfers.size()); }

private:
    void Poll() {
        if (m_transfers.empty()) return;
        int count = 0;
        // Returns sooner than the limit when a socket has something to do.
        if (engine::Clock::Instance().IsVirtual()) curl_multi_poll(m_multi, nullptr, 0, kVirtualFrameWaitMs, nullptr);
        curl_multi_perform(m_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
            // The handle and the result are read out before the transfer is removed, as removing
            // its handle makes the message invalid.
            FinishIf([easy = message->easy_handle](const Transfer& each) { return each.Uses(easy); },
                     message->data.result);
        }
        // Comes after the completed ones, so an answer that arrives in the same frame as the
        // deadline still counts.
        FinishIf(&Transfer::IsOverdue, CURLE_OPERATION_TIMEDOUT);
    }

    void FinishIf(const std::function<bool(const Transfer&)>& condition, CURLcode result) {
        m_transfers.remove_if([&](Transfer& transfer) {
            const bool finished = condition(transfer);
            if (finished) transfer.Finish(result);
            return finished;
        });
    }

    CURLM* m_multi = curl_multi_init();
    std::list<Transfer> m_transfers;
};

/// Why the request is not even tried; empty when it is.
std::string Refusal(const HttpRequest& request) {
    const std::string url = engine::ToLower(request.url);
    if (!url.starts_with("http://") && !url.starts_with("https://")) return "Not an http or https address";
    return Reachability::IsReachable() ? "" : "The network is unreachable";
}

}  // namespace

void Http::Send(HttpRequest request, Callback done) {
    // Calling an empty `std::function` would throw, so a caller without interest in the answer
    // gets a callback that does nothing.
    if (!done) done = [](const HttpResponse&) {};
    if (const std::string error = Refusal(request); !error.empty()) {
        // Refusals take the same way back as real answers, so a caller can rely on `Send`
        // returning before `done` runs.
        engine::Dispatcher::Main().Post([done = std::move(done), error] { done({.error = error}); });
        return;
    }
    OutgoingCalls::Record("http", engine::ToUpper(engine::EnumName(request.method)), {{"url", request.url}});
    engine::PerRun<Client>::Get().Start(request, std::move(done));
}

int Http::PendingCount() {
    // `Peek` lets the count be asked for without creating a client.
    const Client* client = engine::PerRun<Client>::Peek();
    return client ? client->PendingCount() : 0;
}

}  // namespace platform
