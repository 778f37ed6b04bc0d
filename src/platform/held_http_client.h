#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "platform/http.h"
#include "platform/store.h"

namespace vidovaro::platform {

/// Holds each request until the store has saved every write made before it was sent, so that no server
/// hears of a change that a crash could still undo. A request that finds nothing unsaved leaves at once;
/// the others leave in the first `Poll` after their writes are durable, in the order they were sent.
class HeldHttpClient final : public HttpClient {
public:
    /// `store` must outlive the client.
    HeldHttpClient(std::unique_ptr<HttpClient> client, Store& store)
        : m_client(std::move(client)), m_store(store) {}

    void Send(HttpRequest request, Callback callback) override;
    void Poll() override;
    /// First waits for the store to save what the held requests wait for, and sends them.
    void WaitForReplies(double maxSeconds) override;

private:
    struct Held {
        std::uint64_t write;
        HttpRequest request;
        Callback callback;
    };

    void SendWhatIsSaved();

    std::unique_ptr<HttpClient> m_client;
    Store& m_store;
    std::deque<Held> m_held;
};

}  // namespace vidovaro::platform
