#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include "sdk/analytics/log_item.h"

namespace vidovaro {

class Component;

/// The queue of log records and its upload in batches. Nothing is stored: records that are pending at the
/// end of the run, or whose batch fails every attempt, are lost.
class TavrosiSDKAnalytics {
public:
    /// On the host that the setting "logHost" names.
    static constexpr const char* kPath = "/logstores/sdklog/track";
    static constexpr std::size_t maxQueueSize = 1000;
    static constexpr std::size_t maxBatchSize = 100;
    /// Seconds between two checks for something to send.
    static constexpr float COOL_DOWN = 5;

    static TavrosiSDKAnalytics& Instance();

    /// False when the queue is full and the record is dropped; any thread.
    bool AddLog(TavrosiSDKLogItem record);
    /// Once a frame. Requests and their retries run on `mono`.
    void UpdateSend(Component& mono, const StaticInfo& identity);

private:
    std::vector<TavrosiSDKLogItem> TakeBatch();
    void Send(Component& mono, std::string body);

    std::mutex m_mutex;
    std::deque<TavrosiSDKLogItem> m_queue;
    float m_sendCoolDown = 3;
    /// A batch is held or unanswered. No other is taken meanwhile, so that a disk that refuses writes, which
    /// holds every request, or a service that never answers, keeps the records in the bounded queue.
    bool m_isSending = false;
};

}  // namespace vidovaro
