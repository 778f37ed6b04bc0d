#include "platform/held_http_client.h"

namespace vidovaro::platform {

void HeldHttpClient::Send(HttpRequest request, Callback callback) {
    const std::uint64_t write = m_store.LastWrite();
    if (m_held.empty() && write <= m_store.LastSaved())
        return m_client->Send(std::move(request), std::move(callback));
    m_held.push_back({write, std::move(request), std::move(callback)});
}

void HeldHttpClient::Poll() {
    SendWhatIsSaved();
    m_client->Poll();
}

void HeldHttpClient::WaitForReplies(double maxSeconds) {
    if (!m_held.empty()) {
        m_store.Flush();
        SendWhatIsSaved();
    }
    m_client->WaitForReplies(maxSeconds);
}

void HeldHttpClient::SendWhatIsSaved() {
    const std::uint64_t saved = m_store.LastSaved();
    while (!m_held.empty() && m_held.front().write <= saved) {
        Held held = std::move(m_held.front());
        m_held.pop_front();
        m_client->Send(std::move(held.request), std::move(held.callback));
    }
}

}  // namespace vidovaro::platform
