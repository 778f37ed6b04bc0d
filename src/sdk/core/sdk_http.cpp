/*
 * Sends the SDK's HTTP requests, either once or with retries. A bean becomes a platform request in
 * ToRequest and goes out through SendRequest, which sorts the response into success or failure.
 * With retries, an HttpRetryManager stands between the two and the caller: it sends again after a
 * pause until a reply is accepted or the attempts are used up.
 */
#include "sdk/core/sdk_http.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/scene/component.h"
#include "sdk/core/sdk_base.h"

namespace vidovaro {
namespace {

constexpr double kTimeoutSeconds = 5;
constexpr std::size_t kMaxReplyBytes = std::size_t{1} << 20;

platform::HttpRequest ToRequest(const HttpBean& bean) {
    platform::HttpRequest request{
        .url = bean.url, .headers = bean.headers, .timeoutSeconds = kTimeoutSeconds};
    // POST and POSTJSON are treated alike. A GET leaves rawbody out even when it is set.
    if (bean.method != HttpMethod::GET) {
        request.method = platform::HttpRequest::Method::Post;
        request.headers.insert(request.headers.begin(), {"Content-Type", "application/json;charset=utf-8"});
        request.body = bean.rawbody;
    }
    return request;
}

/// The attempts of one request. Its own callbacks keep it alive.
class HttpRetryManager : public std::enable_shared_from_this<HttpRetryManager> {
public:
    HttpRetryManager(Component& mono, HttpBean bean, HttpRetryPlan plan)
        : m_mono(mono), m_httpBean(std::move(bean)), m_plan(std::move(plan)) {}

    void Send() {
        // Counted before sending, so the callbacks see the attempts that remain. With retryTimes 3
        // they see 2, 1 and then 0, which gives up after the third attempt; 0 or less still makes
        // one attempt.
        --m_plan.retryTimes;
        // Each callback holds a shared pointer to this object, so it lives while a request is
        // under way. This needs an object already owned by a shared_ptr, hence no sending from the
        // constructor.
        TavrosiSDKBase::HttpSend(m_mono, m_httpBean,
                                 std::bind_front(&HttpRetryManager::OnReply, shared_from_this()),
                                 std::bind_front(&HttpRetryManager::OnFailure, shared_from_this()));
    }

private:
    void OnReply(const std::string& result) {
        if (m_plan.success(result)) return m_plan.last(true);
        RetryOrGiveUp("http is success but parse erorr and retry time is limited");
    }

    void OnFailure(std::int64_t code, const std::string& message) {
        RetryOrGiveUp(Format("retry time is limited {0} {1}", code, message));
    }

    void RetryOrGiveUp(const std::string& reason) {
        if (m_plan.retryTimes >= 1) {
            TavrosiSDKBase::DelayRun(m_mono, m_plan.retryInterval,
                                     [self = shared_from_this()] { self->Send(); });
            return;
        }
        // The code is -1 whatever went wrong; after a failed request the HTTP status is found only
        // in the reason text. `fail` comes before `last`, which closes the request in both
        // outcomes.
        m_plan.fail(-1, reason);
        m_plan.last(false);
    }

    // A plain reference is enough, because the replies and the delayed retry are dropped once the
    // component is destroyed.
    Component& m_mono;
    HttpBean m_httpBean;
    HttpRetryPlan m_plan;
};

}  // namespace

HttpBean TavrosiSDKBase::BuildGet(std::string url) {
    return {.url = std::move(url)};
}

HttpBean TavrosiSDKBase::BuildPostJson(std::string url, std::string body) {
    return {.method = HttpMethod::POSTJSON, .url = std::move(url), .rawbody = std::move(body)};
}

void TavrosiSDKBase::SendRequest(Component& mono, platform::HttpRequest request, SuccessDelegate success,
                                 FailDelegate fail) {
    request.maxReplyBytes = kMaxReplyBytes;
    auto onReply = [host = Handle<Component>(mono), success = std::move(success),
                    fail = std::move(fail)](const platform::HttpResponse& response) {
        // With the host gone the response is dropped silently: neither success nor fail runs, and
        // so a retry plan never reaches `last` either.
        if (!host) return;
        if (response.Ok()) return success(response.body);
        Log("fx: http request failed");
        Log("fx:" + response.error);
        fail(response.status, response.error);
    };
    Engine::Current().GetPlatform().http.Send(std::move(request), std::move(onReply));
}

void TavrosiSDKBase::HttpSend(Component& mono, const HttpBean& bean, SuccessDelegate success,
                              FailDelegate fail) {
    SendRequest(mono, ToRequest(bean), std::move(success), std::move(fail));
}

void TavrosiSDKBase::HttpSendWithRetry(Component& mono, HttpBean bean, HttpRetryPlan plan) {
    // The shared pointer made here ends with this statement, and from then on only the callbacks
    // keep the manager alive.
    std::make_shared<HttpRetryManager>(mono, std::move(bean), std::move(plan))->Send();
}

}  // namespace vidovaro
