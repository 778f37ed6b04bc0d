#pragma once

namespace vidovaro {

class Component;

/// Logs "heartbeat" at once, then after 10, 20, 40, 80, 160 and 320 s, and every 300 s from there on.
class TavrosiSDKHeartbeat {
public:
    static constexpr int interval = 10;
    static constexpr int maxInterval = 300;

    /// The waits run on `mono`, which must not outlive the heartbeat.
    void StartToSend(Component& mono);

private:
    void SendHeartbeat(Component& mono);

    int m_nextInterval = interval;
};

}  // namespace vidovaro
