#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/rules/can_show_result.h"
#include "sdk/rules/rules_callbacks.h"
#include "sdk/rules/rules_config.h"

namespace vidovaro {
class Component;
struct InitInfo;
}  // namespace vidovaro

/// The game's way into the reward-rules SDK. Balances and counters always work; queries, items and
/// cash-out requests need the SDK to be open, which it is once a configuration has arrived.
namespace vidovaro::TavrosiSDKMoreApi {

/// Starts the SDK; exactly one of the callbacks answers, in a later frame. Any thread may call it.
void Init(InitInfo info, OpenTavrosiSDKMoreSuccess success, OpenTavrosiSDKMoreFail fail);

/// May this event pop, and what does it pay? Asking counts toward the event's interval or cool-down.
CanShowResult ShowCollectWithEvent(std::string_view currency, std::string_view eventName);

/// Credits the result's value to its currency.
void CollectCash(const CanShowResult& result);
void AddCashWithType(CoinRuleType type, std::string_view currency, double value);
double GetCash(std::string_view currency);

/// Null when there is no such currency or item. The pointers stay valid for the rest of the run.
const std::vector<TavrosiSDKMoreItem>* GetAllItems(std::string_view currency);
const TavrosiSDKMoreItem* TavrosiSDKMoreItemByIndex(std::string_view currency, int index);
std::optional<std::vector<std::string>> GetAllCurrency();

/// Asks the service to redeem the item; true when the request was sent. Exactly one of the callbacks answers
/// each call: `fail` at once when nothing was sent (before the SDK is open, with another request pending, or
/// when the item's value is not above 0 or above the balance), or later the service's answer. The price
/// leaves the balance in the frame that calls `success`, so store what it buys there.
bool SendReviewByItem(const TavrosiSDKMoreItem& item, ReviewSuccessDelegate success, ReviewFailDelegate fail);
/// The same for the whole balance of the currency, as it is now; an empty balance sends nothing.
bool SendReviewWithAllAmount(std::string_view currency, ReviewSuccessDelegate success,
                             ReviewFailDelegate fail);

/// The number of days, by the service's clock, on which the game was started.
int GetDayActive();
void SetLevel(int level);
int GetLevel();
void SetTollgate(int level);
int GetTollgate();

/// The count of rewarded videos watched on this install.
void IncShowAdNumber();
int GetShowAdNumber();

/// Asks the service's time, once. Nothing answers if `host` is destroyed first.
void GetTimestampFromNetwork(Component& host, GetTimestampSuccess success, GetTimestampFail fail);

}  // namespace vidovaro::TavrosiSDKMoreApi
