#pragma once

#include <string_view>

#include "game/rewards/pending_rewards.h"
#include "prizes/rules/currency.h"

namespace vidovaro {

/// Enters cash that is won but not yet collected in the ledger of pending rewards. Call it in the frame
/// that uses up the win; then hand the id to UIPPAdd::ShowPromised, or to the ledger's Pay.
RewardId PromiseCash(Wallet wallet, std::string_view currency, double amount, std::string_view cause);

/// Lets the ledger pay such entries. Until the reward rules have a configuration they stay owed.
void RegisterCashPayers();

}  // namespace vidovaro
