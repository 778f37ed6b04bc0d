#include "platform/held_http_client.h"

#include <vector>

namespace vidovaro::platform {

void HeldHttpClient::Send(HttpRequest request, Callback callback) {
    const std::uint64_t write = m_store.LastWrite();
    if (m_held.empty() && write <= m_store.LastSaved())
        return m_client->Send(std::move(request), std::move(callback));
    const double deadline = m_clock.RealSeconds() + request.timeoutSeconds;
    m_held.push_back({write, deadline, std::move(request), std::move(callback)});
}

void HeldHttpClient::Poll() {
    FailWhatIsOverdue();
    SendWhatIsSaved();
    m_client->Poll();
}

void HeldHttpClient::WaitForReplies(double maxSeconds) {
    if (!m_held.empty()) {
        m_store.Flush(maxSeconds);
        SendWhatIsSaved();
    }
    m_client->WaitForReplies(maxSeconds);
}

void HeldHttpClient::SendWhatIsSaved() {
    const std::uint64_t saved = m_store.LastSaved();
    const double now = m_clock.RealSeconds();
    // One that is overdue waits for the next `Poll` to fail it, and so do those behind it.
    while (!m_held.empty() && m_held.front().write <= saved && m_held.front().deadline > now) {
        Held held = std::move(m_held.front());
        m_held.pop_front();
        held.request.timeoutSeconds = held.deadline - now;
        m_client->Send(std::move(held.request), std::move(held.callback));
    }
}

void HeldHttpClient::FailWhatIsOverdue() {
    const double now = m_clock.RealSeconds();
    std::vector<Callback> overdue;
    std::erase_if(m_held, [&](Held& held) {
        if (held.deadline > now) return false;
        overdue.push_back(std::move(held.callback));
        return true;
    });
    // A callback may send again, so none runs while the queue is being walked.
    const HttpResponse timedOut{.error = "timed out while the game could not save"};
    for (const Callback& callback : overdue) callback(timedOut);
}

}  // namespace vidovaro::platform
