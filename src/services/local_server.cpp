/*
 * Runs a small HTTP server on the loopback address, with its own route table. The library passes
 * GET and POST requests of whatever path to Dispatch, which looks up the handler by method and
 * path. One mutex guards the table, so routes can be added while requests are being served.
 * LocalServer forwards to the Listener, which owns the socket and the threads.
 */
#include "services/local_server.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/clock.h"

namespace vidovaro::services {
namespace {

constexpr const char* kAddress = "127.0.0.1";
constexpr std::size_t kThreads = 2;
// 8 MiB, or 8,388,608 bytes; the library refuses a larger body before Dispatch sees it.
constexpr std::size_t kMaxRequestBytes = std::size_t{8} << 20;
constexpr int kNotFound = 404;

}  // namespace

/// The socket, its threads and the table of routes.
class LocalServer::Listener {
public:
    Listener() {
        const auto dispatch = [this](const httplib::Request& in, httplib::Response& out) {
            Dispatch(in, out);
        };
        m_server.Get(".*", dispatch).Post(".*", dispatch);
        // The library takes ownership of the pool and deletes it.
        m_server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        // An idle connection would hold a thread, and with it the shutdown.
        m_server.set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(kMaxRequestBytes);
        // The default options would let another process share the port.
        m_server.set_socket_options([](socket_t) {});
        // Binding here, before the thread starts, makes the port known to Port() and lets a
        // failure throw from the constructor.
        m_port = m_server.bind_to_any_port(kAddress);
        if (m_port < 0)
            throw std::runtime_error("the local server cannot listen on " + std::string(kAddress));
        m_thread = std::jthread([this] {
            m_server.listen_after_bind();
            // Set also when listening fails at once; without it the destructor would wait forever
            // for a server that never runs.
            m_ended = true;
        });
    }

    ~Listener() {
        // A stop that comes before the thread is listening would be lost.
        while (!m_server.is_running() && !m_ended) std::this_thread::yield();
        m_server.stop();
    }

    void Add(const std::string& method, const std::string& path, Handler handler) {
        const std::scoped_lock lock(m_mutex);
        m_routes[{method, path}] = std::move(handler);
    }

    int Port() const { return m_port; }

private:
    void Dispatch(const httplib::Request& in, httplib::Response& out) {
        // The lock is held while the handler runs, which is what keeps handlers to one at a time.
        // A handler must not add a route, because locking this mutex again on the same thread
        // would deadlock.
        const std::scoped_lock lock(m_mutex);
        const auto route = m_routes.find({in.method, in.path});
        const Reply reply = route == m_routes.end()
                                ? Reply{.status = kNotFound}
                                : route->second({{in.headers.begin(), in.headers.end()}, in.body});
        out.status = reply.status;
        out.set_content(reply.body, reply.contentType);
    }

    std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, Handler> m_routes;
    httplib::Server m_server;
    int m_port = 0;
    std::atomic<bool> m_ended = false;
    // Declared last so that it is joined first, while the server, the routes and the mutex it uses
    // still exist.
    std::jthread m_thread;
};

LocalServer::LocalServer(const platform::Clock& clock) : m_listener(std::make_unique<Listener>()) {
    // The clock is kept by reference and read on a server thread, so it must outlive the server.
    // At 1500 ms the body is {"timestamp":1500}.
    Get("/timestamp", [&clock](const Request&) {
        return Reply{.contentType = "application/json",
                     .body = R"({"timestamp":)" + std::to_string(clock.UtcMillis()) + "}"};
    });
}

// Defined here because unique_ptr needs the complete Listener to delete it.
LocalServer::~LocalServer() = default;

void LocalServer::Get(const std::string& path, Handler handler) {
    m_listener->Add("GET", path, std::move(handler));
}

void LocalServer::Post(const std::string& path, Handler handler) {
    m_listener->Add("POST", path, std::move(handler));
}

std::string LocalServer::Url() const {
    return "http://" + std::string(kAddress) + ':' + std::to_string(m_listener->Port());
}

}  // namespace vidovaro::services
