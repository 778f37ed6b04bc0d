#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "prizes/rules/currency.h"
#include "prizes/rules/reward_events.h"
#include "sdk/rules/can_show_result.h"

namespace vidovaro {
struct TavrosiSDKMoreConfig;
}

/// The game's front end of the reward rules: the switch of the prize economy, the wallets' balances, and
/// the queries for what a reward event pays.
namespace vidovaro::TavrosiPPCardHandler {

/// The reward rules have answered, with or without a configuration.
inline bool IsInitialized = false;
/// Popups pay Pearl and Amber rather than the tokens.
inline bool UseCash = true;

/// Hands the layers below what they need of this one. Call it before the SDK starts.
void Connect();
/// Takes the SDK's one answer of the run: its configuration, or null when it failed to start.
void OnRewardRulesAnswered(std::shared_ptr<const TavrosiSDKMoreConfig> config);
const TavrosiSDKMoreConfig* GetConfig();
inline bool HaveFxConfig() {
    return GetConfig() != nullptr;
}
/// The one switch of every prize feature.
bool IsPPEnabled();

// The wallet that balances and credits refer to. It is not stored.

inline Wallet CurrWallet = Wallet::Normal;
inline bool IsNormalWallet() {
    return CurrWallet == Wallet::Normal;
}
inline bool IsLotteryWallet() {
    return CurrWallet == Wallet::Lottery;
}
inline bool IsPuzzleWallet() {
    return CurrWallet == Wallet::Puzzle;
}
inline std::string_view SaveSufix() {
    return SaveSufix(CurrWallet);
}

/// Makes a wallet the current one until the end of the scope.
class WalletScope {
public:
    explicit WalletScope(Wallet wallet) : m_previous(std::exchange(CurrWallet, wallet)) {}
    WalletScope(const WalletScope&) = delete;
    ~WalletScope() { CurrWallet = m_previous; }

private:
    Wallet m_previous;
};

// Balances and targets. While the switch is off they are `fallback`.

float GetCash(std::string_view currency, float fallback = 0);
/// The price of the currency's item number `index`, from 0.
float GetTargetAmount(std::string_view currency, int index, float fallback = 0);
/// What the balance lacks for the first item; negative beyond it.
float GetRemainingByCurrency(std::string_view currency);
/// The balance as a fraction of the first item's price; 1 when there is no such item.
float GetRemainingPercentageByCurrency(std::string_view currency);
/// Copies the current wallet's balances into TavrosiDumbrelUserData, which the counters show.
void UpdateAllCash();

// Queries. Each one counts toward the event's interval or cool-down; without a configuration there is no
// answer and nothing is credited.

std::optional<CanShowResult> ShowCollectWithEvent(std::string_view currency, std::string_view eventName);
inline constexpr auto& GetCollectWithEvent = ShowCollectWithEvent;
inline constexpr auto& GetRealCanShowResult = ShowCollectWithEvent;
/// A grant of `cashValue` of the currency, whatever the rules answer.
std::optional<CanShowResult> GetCanShowResult(std::string_view currency, std::string_view eventName,
                                              float cashValue);
/// 0 when the event may not pop.
float GetValueWithEvent(std::string_view currency, std::string_view eventName);

/// Credits the current wallet.
void CollectCash(const CanShowResult& result);
inline void AddCash(const CanShowResult& result) {
    CollectCash(result);
}
/// Spends a query, and credits `cashValue` whatever it answers.
void CollectCash(std::string_view currency, std::string_view eventName, float cashValue);

}  // namespace vidovaro::TavrosiPPCardHandler
