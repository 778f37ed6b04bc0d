#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "platform/clock.h"
#include "platform/http.h"
#include "platform/store.h"

namespace vidovaro::platform {

/// Holds each request until the store has saved every write made before it was sent, so that no server
/// hears of a change that a crash could still undo. A request that finds nothing unsaved leaves at once;
/// the others leave in the first `Poll` after their writes are durable, in the order they were sent, with
/// what is left of their time-out. One whose time-out runs out while it is held, as it does while the disk
/// refuses or stalls writes, is answered as failed in a `Poll`, and never sent.
class HeldHttpClient final : public HttpClient {
public:
    /// `store` and `clock` must outlive the client. Time-outs count the clock's real seconds.
    HeldHttpClient(std::unique_ptr<HttpClient> client, Store& store, const Clock& clock)
        : m_client(std::move(client)), m_store(store), m_clock(clock) {}

    void Send(HttpRequest request, Callback callback) override;
    void Poll() override;
    /// First waits, as long as that, for the store to save what the held requests wait for, and sends them.
    void WaitForReplies(double maxSeconds) override;

private:
    struct Held {
        std::uint64_t write;
        /// In the clock's real seconds.
        double deadline;
        HttpRequest request;
        Callback callback;
    };

    void SendWhatIsSaved();
    void FailWhatIsOverdue();

    std::unique_ptr<HttpClient> m_client;
    Store& m_store;
    const Clock& m_clock;
    std::deque<Held> m_held;
};

}  // namespace vidovaro::platform
