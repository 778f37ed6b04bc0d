/*
 * Connects the ledger of pending rewards to the wallets. A promise is filed under a kind made of
 * currency and wallet, and the payer registered for that kind later credits it.
 */
#include "prizes/rules/pending_cash.h"

#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {
namespace {

using namespace TavrosiPPCardHandler;

// Promises and payers must build the same key: Pearl gives "Pearl" in the normal wallet and
// "PearlLOTT" in the lottery one.
std::string KindOf(Wallet wallet, std::string_view currency) {
    return std::string(currency).append(SaveSufix(wallet));
}

PendingRewards::Payer PayerFor(Wallet wallet, Currency currency) {
    // Captures by value because it runs after the registering loop has ended. The scope puts the
    // previous wallet back after the credit.
    return [wallet, currency](const PendingReward& reward) {
        const WalletScope scope(wallet);
        CollectCash({.currency = std::string(NameOf(currency)), .canShow = true, .value = reward.amount});
        return HaveFxConfig();
    };
}

}  // namespace

RewardId PromiseCash(Wallet wallet, std::string_view currency, double amount, std::string_view cause) {
    return PendingRewards::I().Promise(KindOf(wallet, currency), amount, cause);
}

void RegisterCashPayers() {
    for (const Wallet wallet : kWallets) {
        for (const Currency currency : kWalletCurrencies) {
            PendingRewards::I().RegisterPayer(KindOf(wallet, NameOf(currency)), PayerFor(wallet, currency));
        }
    }
}

}  // namespace vidovaro
