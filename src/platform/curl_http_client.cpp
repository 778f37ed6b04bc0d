/*
 * Sends HTTP requests on a background thread and hands the replies back on the thread that calls
 * Poll. Send puts a job in the worker's inbox and keeps its future; the worker runs the transfers
 * through one libcurl multi handle and fulfils the promises; Poll then calls the callbacks. The
 * functions at the end take addresses apart to judge or strip them.
 */
#include "platform/curl_http_client.h"

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>

#include "platform/curl_transfer.h"

namespace vidovaro::platform {
namespace {

// What crosses from the caller to the worker: the request, and the promise through which its reply
// comes back.
struct Job {
    HttpRequest request;
    std::promise<HttpResponse> reply;
};

/// The thread that drives libcurl. Transfers still running when it is destroyed are dropped.
class Worker {
public:
    std::future<HttpResponse> Start(HttpRequest request) {
        const std::scoped_lock lock(m_mutex);
        m_inbox.push_back({std::move(request), {}});
        Wake();
        // Still under the lock, so the worker cannot have taken the job out of the inbox yet.
        return m_inbox.back().reply.get_future();
    }

private:
    struct Running {
        std::unique_ptr<CurlTransfer> transfer;
        std::promise<HttpResponse> reply;
    };

    static constexpr int kIdleMillis = 60'000;

    /// Needs `m_mutex` held.
    void Wake() {
        // The handle is null until the thread has opened the library. A job left before that is
        // found by the first TakeInbox.
        if (m_multi) curl_multi_wakeup(m_multi.get());
    }

    void Run(const std::stop_token& stop) {
        OpenLibrary();
        // Interrupts the poll below when the worker is destroyed, which could otherwise wait a
        // full minute. It is set up after OpenLibrary because it uses the multi handle.
        const std::stop_callback wakeToStop(stop, [this] { curl_multi_wakeup(m_multi.get()); });
        while (!stop.stop_requested()) {
            TakeInbox();
            int running = 0;
            curl_multi_perform(m_multi.get(), &running);
            DeliverFinished();
            // Sleeps until there is network activity or a wake-up. libcurl remembers a wake-up
            // sent before the poll begins, so a job that arrives after TakeInbox is not left
            // waiting.
            curl_multi_poll(m_multi.get(), nullptr, 0, kIdleMillis, nullptr);
        }
        m_running.clear();
    }

    void OpenLibrary() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // Start may be looking at m_multi in Wake at this moment.
        const std::scoped_lock lock(m_mutex);
        m_multi.reset(curl_multi_init());
    }

    void TakeInbox() {
        std::unique_lock lock(m_mutex);
        std::vector<Job> jobs = std::exchange(m_inbox, {});
        // The jobs are now local, so callers of Start need not wait while the transfers are built.
        lock.unlock();
        for (Job& job : jobs) {
            auto transfer = std::make_unique<CurlTransfer>(std::move(job.request));
            // Read before the transfer is moved into the map, where the handle serves as its key.
            CURL* handle = transfer->Handle();
            m_running.emplace(handle, Running{std::move(transfer), std::move(job.reply)});
            curl_multi_add_handle(m_multi.get(), handle);
        }
    }

    void DeliverFinished() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &remaining)) {
            // Taking the entry out of the map keeps the transfer alive until the end of this pass,
            // after its handle has left the multi handle.
            const auto finished = m_running.extract(message->easy_handle);
            // Has to come before the removal, which makes the message invalid.
            finished.mapped().reply.set_value(finished.mapped().transfer->Finish(message->data.result));
            curl_multi_remove_handle(m_multi.get(), finished.key());
        }
    }

    // Guards the inbox and the setting of m_multi; m_running belongs to the thread alone.
    std::mutex m_mutex;
    std::vector<Job> m_inbox;
    Owned<CURLM, curl_multi_cleanup> m_multi;
    std::map<CURL*, Running> m_running;
    // Declared last, so that it starts when the other members exist and is joined before they are
    // destroyed.
    std::jthread m_thread{[this](const std::stop_token& stop) { Run(stop); }};
};

class CurlHttpClient final : public HttpClient {
public:
    void Send(HttpRequest request, Callback callback) override {
        // The thread starts with the first request; a client that sends none has no thread.
        if (!m_worker) m_worker = std::make_unique<Worker>();
        m_inFlight.push_back({m_worker->Start(std::move(request)), std::move(callback)});
    }

    void Poll() override {
        // Ended exchanges leave m_inFlight before any callback runs, because a callback may call
        // Send and so change that vector.
        std::vector<Exchange> ended;
        for (Exchange& exchange : m_inFlight) {
            if (exchange.HasEnded()) ended.push_back(std::move(exchange));
        }
        // Moving a future leaves it invalid, which marks the entries taken out above.
        std::erase_if(m_inFlight, [](const Exchange& exchange) { return !exchange.reply.valid(); });
        for (Exchange& exchange : ended) {
            if (exchange.callback) exchange.callback(exchange.reply.get());
        }
    }

    // Only waits; the callbacks still need a Poll afterwards.
    void WaitForReplies(double maxSeconds) override {
        for (const Exchange& exchange : m_inFlight) {
            // An infinite duration overflows the clock it is added to; the transfer's time-out ends it.
            if (std::isinf(maxSeconds)) {
                exchange.reply.wait();
            } else {
                // Counted from the sending, so the waits do not add up: with a limit of 5 seconds,
                // a request sent 3 seconds ago is given 2 more.
                exchange.reply.wait_until(exchange.sentAt + std::chrono::duration<double>(maxSeconds));
            }
        }
    }

private:
    struct Exchange {
        std::future<HttpResponse> reply;
        Callback callback;
        std::chrono::steady_clock::time_point sentAt = std::chrono::steady_clock::now();

        // A wait of zero seconds only asks whether the reply is there.
        bool HasEnded() const { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    };

    std::vector<Exchange> m_inFlight;
    std::unique_ptr<Worker> m_worker;
};

/// Empty when the address cannot be parsed or has no such part.
std::string PartOf(const std::string& url, CURLUPart part) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return {};
    // The text is copied into the result before the temporary owner frees it.
    return Owned<char, curl_free>(text).get();
}

}  // namespace

bool IsLoopbackUrl(const std::string& url) {
    const std::string host = PartOf(url, CURLUPART_HOST);
    // Accepts the whole 127 block, but only as a numeric IPv4 address. A host name that merely
    // begins with "127." does not parse as one and fails the comparison below.
    if (in_addr address{}; inet_pton(AF_INET, host.c_str(), &address) == 1) return host.starts_with("127.");
    // libcurl gives an IPv6 host in its brackets.
    return host == "localhost" || host == "[::1]";
}

bool IsAllowedUrl(const std::string& url) {
    const std::string scheme = PartOf(url, CURLUPART_SCHEME);
    // Plain http is for this machine only. An address that cannot be parsed has an empty scheme
    // and is refused.
    return scheme == "https" || (scheme == "http" && IsLoopbackUrl(url));
}

const char* AllowedScheme(const std::string& url) {
    // Anything but an allowed http address gives "https", even one that IsAllowedUrl refuses.
    return PartOf(url, CURLUPART_SCHEME) == "http" && IsAllowedUrl(url) ? "http" : "https";
}

std::string WithoutUserInfo(std::string url) {
    // The host part begins after the scheme's "://", where one comes before anything else that ends a part,
    // and ends where the path, the query or the fragment begins; the user part is what stands before its
    // last "@".
    const std::size_t scheme = url.find("://");
    // A "://" that comes later, such as one inside a query, is not taken for the end of the
    // scheme; the host part then begins at 0.
    const std::size_t begin =
        scheme != std::string::npos && scheme < url.find_first_of("/?#@") ? scheme + 3 : 0;
    // Without a path, query or fragment the search gives npos, and the end of the text is used.
    const std::size_t end = std::min(url.find_first_of("/?#", begin), url.size());
    const std::size_t at = std::string_view(url).substr(begin, end - begin).rfind('@');
    if (at != std::string_view::npos) url.erase(begin, at + 1);
    return url;
}

std::unique_ptr<HttpClient> MakeCurlHttpClient() {
    return std::make_unique<CurlHttpClient>();
}

}  // namespace vidovaro::platform
