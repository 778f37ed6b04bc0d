/*
 * Checks the ledger of rewards that were promised but not yet paid in full. Promise records a
 * reward and returns its id, Pay and PayPart hand it out, and Settle closes it without paying.
 * PayLeftovers pays what earlier launches still owe. Each new PendingRewards acts as a launch,
 * because it reads the entries that the previous one left in Prefs.
 */
#include "game/rewards/pending_rewards.h"

#include "engine/core/prefs.h"
#include "game/player/game_user_data.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using namespace TavrosiGameUserData;

class Ledger : public test::EngineTest {};

TEST_F(Ledger, WhatIsStillOwedIsPaidOnceAtTheNextLaunch) {
    PendingRewards ledger;
    const RewardId chips = ledger.Promise(RewardKind::kChips, 10, "test");
    ledger.Promise(RewardKind::kCoins, 700, "test");
    ledger.Promise(RewardKind::kShields, 5, "test");
    ledger.Settle(ledger.Promise(RewardKind::kStars, 1, "test"));
    // A new record holds 50 chips, so this makes 53 and leaves 7 owed.
    ledger.PayPart(chips, 3);
    ledger.PayLeftovers();
    EXPECT_EQ(GetChips(), 53) << "rewards of this run are no leftovers";

    for (int launch = 0; launch < 2; ++launch) {
        PendingRewards().PayLeftovers();
        // The first launch pays the remaining 7 chips, 700 coins and the shields, of which 3 of
        // the 5 fit. The second finds nothing left.
        EXPECT_EQ(std::tuple(GetChips(), GetCoins(), GetShields(), GetTotalStar()),
                  std::tuple(60, 700, 3, 0));
    }
}

TEST_F(Ledger, NeverPaysMoreThanItPromised) {
    PendingRewards ledger;
    const RewardId chips = ledger.Promise(RewardKind::kChips, 2, "test");
    // Asking for 9 of 2 pays 2 and closes the entry, so the Pay after it adds nothing.
    ledger.PayPart(chips, 9);
    ledger.Pay(chips);
    ledger.Pay(ledger.Promise(RewardKind::kChips, -4, "test"));
    EXPECT_EQ(GetChips(), 52);
}

TEST_F(Ledger, ARewardWaitsForAPayerThatCanPayIt) {
    // The temporary ledger ends with this statement, which makes its promise a leftover for the
    // next one.
    PendingRewards().Promise("pearls", 1.25, "lottery");
    PendingRewards ledger;
    ledger.PayLeftovers();

    bool ready = false;
    double paid = 0;
    ledger.RegisterPayer("pearls", [&](const PendingReward& reward) {
        // Returning false keeps the entry for a later attempt, and true closes it, so the third
        // round pays nothing more.
        if (!ready) return false;
        paid += reward.amount;
        // Promising here adds an entry while PayLeftovers is still at work on them.
        ledger.Promise(RewardKind::kStars, 1, "a payer may promise");
        return true;
    });
    for (const bool isReady : {false, true, true}) {
        ready = isReady;
        ledger.PayLeftovers();
        EXPECT_EQ(paid, ready ? 1.25 : 0);
    }
}

TEST_F(Ledger, DamagedEntriesDoNotTakeTheSoundOnesWithThem) {
    Prefs::SetString(
        "PENDING_REWARDS",
        R"([7, {"kind":3}, {"kind":"chips","amount":-9}, {"kind":"stars","amount":1e300}, {"kind":"chips","amount":4}])");
    PendingRewards().PayLeftovers();
    EXPECT_EQ(GetChips(), 54);
    EXPECT_EQ(GetTotalStar(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace vidovaro
