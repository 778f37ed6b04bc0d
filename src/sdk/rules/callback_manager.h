#pragma once

#include <optional>
#include <string>

#include "sdk/rules/init_info.h"
#include "sdk/rules/rules_callbacks.h"
#include "sdk/rules/rules_config.h"

namespace vidovaro {

class Component;

/// Sends cash-out requests, one at a time and each once. Only a request that the service has accepted changes
/// a stored value.
class TavrosiSDKMoreCallbackManager {
public:
    /// Both belong to the SDK object that owns the manager.
    TavrosiSDKMoreCallbackManager(Component& owner, const InitInfo& initInfo)
        : m_owner(owner), m_initInfo(initInfo) {}

    /// See TavrosiSDKMoreApi::SendReviewByItem.
    bool SendReviewByItem(const TavrosiSDKMoreItem& item, ReviewSuccessDelegate success,
                          ReviewFailDelegate fail);

private:
    struct Review {
        TavrosiSDKMoreItem item;
        ReviewSuccessDelegate success;
        ReviewFailDelegate fail;
    };

    void SendReviewSuccess(const std::optional<std::string>& text);
    void SendReviewFail(std::int64_t code, const std::string& message);
    /// Ends the pending request first, so that its callbacks may send the next.
    Review TakePending();

    Component& m_owner;
    const InitInfo& m_initInfo;
    std::optional<Review> m_pending;
};

}  // namespace vidovaro
