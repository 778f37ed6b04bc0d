/*
 * Offers the same bytes to each reader of service replies, and plays by them if they parse as a
 * configuration. PlayBy asks each rule several times and hands the answers to Collect, which books
 * what was granted and checks the balance. The balances outlast a single query, so later grants
 * add to earlier ones.
 */
#include <cmath>

#include "fuzz/fuzzer.h"
#include "sdk/rules/achievement_manager.h"
#include "sdk/rules/pop_manager.h"
#include "sdk/rules/rules_base.h"
#include "sdk/rules/wire_format.h"

namespace vidovaro::fuzz {
namespace {

namespace Balances = TavrosiSDKMoreAchievementManager;

/// Enough for a second bracket, interval or cool-down to come into play.
constexpr int kQueriesPerRule = 3;

// The value is checked before it is booked, so that a bad amount is reported as such and not as a
// balance out of range.
void Collect(const CanShowResult& answer) {
    if (!answer.canShow) return;
    Require(std::isfinite(answer.value) && answer.value >= 0, "a granted value is an amount");
    Balances::AddCash(answer);
    const double balance = Balances::GetCash(answer.currency);
    Require(balance >= 0 && balance <= Balances::kMaxBalance, "a balance stays in range");
}

void PlayBy(const TavrosiSDKMoreConfig& config) {
    TavrosiSDKMorePopManager rules(config);
    for (const auto& [name, currency] : config.currencyMap) {
        for (const PopRule& rule : currency.popRules) {
            for (int query = 0; query < kQueriesPerRule; ++query)
                Collect(rules.CanShow(name, rule.eventName));
        }
        // Comes after the rules of the same currency, so their grants have been booked by the time
        // a purchase is put together.
        for (const TavrosiSDKMoreItem& item : currency.items) {
            if (item.CanBuy())
                RulesWireFormat::ReviewRequest({}, item, item.value, Balances::GetAllAchievement());
        }
    }
}

}  // namespace

/// The input is a reply of the reward-rules service, wrapped or not; above all a configuration.
void Fuzz(std::string_view input) {
    // No step ends the run when its reader rejects the input, so the later ones still get their
    // turn.
    TavrosiSDKMoreBase::AesDecryptorBase64(input, TavrosiSDKMoreBase::ServiceKey());
    RulesWireFormat::ParseReviewReply(input);
    if (const auto seconds = RulesWireFormat::ParseTimestampReply(input)) Balances::GetTimeSuccess(*seconds);
    if (const auto config = TavrosiSDKMoreConfig::Parse(input)) PlayBy(*config);
}

}  // namespace vidovaro::fuzz
