/*
 * Collects log records from any thread and posts them as JSON batches from the frame loop. AddLog
 * fills the queue under the mutex; UpdateSend takes a batch out once the cool-down has run off,
 * the network is up and no earlier batch is pending. The end of a request, good or bad, clears the
 * way for the next batch.
 */
#include "sdk/analytics/analytics.h"

#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "platform/curl_http_client.h"
#include "sdk/core/sdk_base.h"
#include "sdk/core/sdk_http.h"

namespace vidovaro {
namespace {

constexpr int kAttempts = 3;
constexpr int kSecondsBetweenAttempts = 5;

std::string BatchBody(std::vector<TavrosiSDKLogItem> records, const StaticInfo& identity) {
    std::string list;
    for (TavrosiSDKLogItem& record : records) {
        record.AddIdentity(identity);
        if (!list.empty()) list += ',';
        list += record.ToJson();
    }
    // Two records a and b give {"__logs__":[a,b]}.
    return R"({"__logs__":[)" + list + "]}";
}

// The text of the reply is not examined, so its content cannot turn a send into a failure.
bool AcceptAnyReply(const std::string& /*reply*/) {
    TavrosiSDKBase::Log("send log success");
    return true;
}

}  // namespace

TavrosiSDKAnalytics& TavrosiSDKAnalytics::Instance() {
    static TavrosiSDKAnalytics instance;
    return instance;
}

bool TavrosiSDKAnalytics::AddLog(TavrosiSDKLogItem record) {
    const std::scoped_lock lock(m_mutex);
    if (m_queue.size() >= maxQueueSize) return false;
    m_queue.push_back(std::move(record));
    return true;
}

void TavrosiSDKAnalytics::UpdateSend(Component& mono, const StaticInfo& identity) {
    if (m_sendCoolDown >= 0) {
        m_sendCoolDown -= Time::Delta();
        return;
    }
    // Restarted before the checks below, so a busy sender or a missing network costs a full wait
    // before the next try.
    m_sendCoolDown = COOL_DOWN;
    if (m_isSending || !TavrosiSDKBase::IsNetworkOk()) return;
    if (auto batch = TakeBatch(); !batch.empty()) Send(mono, BatchBody(std::move(batch), identity));
}

std::vector<TavrosiSDKLogItem> TavrosiSDKAnalytics::TakeBatch() {
    // The lock covers only the move out of the queue; the JSON is built after it is released, so
    // AddLog does not wait for that.
    const std::scoped_lock lock(m_mutex);
    std::vector<TavrosiSDKLogItem> batch;
    for (; batch.size() < maxBatchSize && !m_queue.empty(); m_queue.pop_front()) {
        batch.push_back(std::move(m_queue.front()));
    }
    return batch;
}

void TavrosiSDKAnalytics::Send(Component& mono, std::string body) {
    // Taken before the body is moved into the request, after which its size could no longer be
    // relied on.
    const std::string size = std::to_string(body.size());
    HttpBean bean = TavrosiSDKBase::BuildPostJson(Setting("logHost") + kPath, std::move(body));
    bean.headers = {{"x-log-apiversion", "0.6.0"}, {"x-log-bodyrawsize", size}};
    // The body holds device ids, so the line leaves it out, and the host's password.
    TavrosiSDKBase::Log(platform::WithoutUserInfo(bean.url) + " " + size);

    HttpRetryPlan plan{
        .retryTimes = kAttempts,
        .retryInterval = kSecondsBetweenAttempts,
        .success = AcceptAnyReply,
        .fail = [](std::int64_t, const std::string&) { TavrosiSDKBase::Log("send log fail"); },
        .last =
            [this](bool /*isSuccess*/) {
                m_isSending = false;
                // A negative cool-down lets the next UpdateSend go straight to the check. A
                // backlog of 250 records thus leaves as 100, 100 and 50 without the 5 s pauses.
                m_sendCoolDown = -1;
            },
    };
    // Set before the call, so that a `last` run from within it would not have its false
    // overwritten.
    m_isSending = true;
    TavrosiSDKBase::HttpSendWithRetry(mono, std::move(bean), std::move(plan));
}

}  // namespace vidovaro
