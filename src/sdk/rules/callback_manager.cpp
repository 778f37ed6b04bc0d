/*
 * Checks a cash-out, posts it together with the stored values, and settles it when the reply
 * comes. Until then m_pending blocks a second request and holds the item and both callbacks.
 * Either outcome takes it out through TakePending before calling back.
 */
#include "sdk/rules/callback_manager.h"

#include "sdk/rules/achievement_manager.h"
#include "sdk/rules/rules_base.h"
#include "sdk/rules/wire_format.h"

namespace vidovaro {

namespace Achievements = TavrosiSDKMoreAchievementManager;
namespace Base = TavrosiSDKMoreBase;

bool TavrosiSDKMoreCallbackManager::SendReviewByItem(const TavrosiSDKMoreItem& item,
                                                     ReviewSuccessDelegate success, ReviewFailDelegate fail) {
    const double balance = Achievements::GetCash(item.currency);
    // The checks run in this order and the first that applies wins. Writing !(value > 0) also
    // refuses a NaN, and a balance equal to the value is enough. A refusal calls fail before this
    // method returns and leaves a pending request alone.
    const char* refusal = m_pending              ? "another request is pending"
                          : !(item.value > 0)    ? "there is nothing to redeem"
                          : balance < item.value ? "the balance is too low"
                                                 : nullptr;
    if (refusal) {
        if (fail) fail(-1, refusal);
        return false;
    }
    // Set before the post, since both reply handlers take the request from here.
    m_pending = Review{item, std::move(success), std::move(fail)};
    Base::HttpPostJson(
        m_owner, Base::ServiceAddress(RulesWireFormat::kSubmitPath),
        RulesWireFormat::ReviewRequest(m_initInfo, item, balance, Achievements::GetAllAchievement()),
        Base::ServiceKey(), std::bind_front(&TavrosiSDKMoreCallbackManager::SendReviewSuccess, this),
        std::bind_front(&TavrosiSDKMoreCallbackManager::SendReviewFail, this));
    return true;
}

void TavrosiSDKMoreCallbackManager::SendReviewSuccess(const std::optional<std::string>& text) {
    const auto reply = text ? RulesWireFormat::ParseReviewReply(*text) : std::nullopt;
    if (!reply) return SendReviewFail(-1, RulesWireFormat::kUnreadableReply);
    if (!reply->isSuccess) return SendReviewFail(-1, "review is not pass right now." + reply->msg);

    const Review review = TakePending();
    Achievements::SubCash(review.item.currency, review.item.value);
    Achievements::SaveReviewID(reply->reviewId);
    if (review.success) review.success(reply->reviewId, reply->timestamp);
}

void TavrosiSDKMoreCallbackManager::SendReviewFail(std::int64_t code, const std::string& message) {
    const Review review = TakePending();
    if (review.fail) review.fail(code, message);
}

TavrosiSDKMoreCallbackManager::Review TavrosiSDKMoreCallbackManager::TakePending() {
    // value() throws when nothing is pending, so a request must come to exactly one of the two
    // ends.
    return std::exchange(m_pending, std::nullopt).value();
}

}  // namespace vidovaro
