/*
 * Credits cash by event under the prize rules and reads it back as a balance, a remaining amount
 * and a target. Readings and credits belong to whichever wallet is current, so tests that involve
 * several wallets select one through WalletScope or CurrWallet first. StartRules has to run before
 * a credit is meant to count. The last test needs no rules and looks up payment methods in a table
 * built from text.
 */
#include "framework/tags/tag_file.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/record/dumbrel_user_data.h"
#include "prizes/rules/payment_method.h"
#include "prizes/rules/pending_cash.h"
#include "sdk/rules/rules_api.h"
#include "support/prize_rules_test.h"

namespace vidovaro {
namespace {

using namespace TavrosiPPCardHandler;
using PrizeRules = test::PrizeRulesTest;
using TavrosiDumbrelUserData::GetCarats;

TEST_F(PrizeRules, StayOffWithoutAConfigurationThatSaysPass) {
    CollectCash("Pearl", "FreePP", 3);
    EXPECT_FALSE(ShowCollectWithEvent("Pearl", "FreePP"));
    EXPECT_EQ(GetCarats("Pearl"), 0);

    StartRules("Pass");
    EXPECT_TRUE(IsInitialized);
    EXPECT_FALSE(IsPPEnabled());
    // While the rules are off, these two getters hand back the caller's last argument, here -1.
    EXPECT_EQ(GetCash("Pearl", -1), -1);
    EXPECT_EQ(GetTargetAmount("Pearl", 0, -1), -1);
}

TEST_F(PrizeRules, AForcedCreditSpendsAQueryAndPaysEvenWhenRefused) {
    StartRules();
    CollectCash("Pearl", "RarePP", 0.5f);
    EXPECT_EQ(GetValueWithEvent("Pearl", "RarePP"), 0);
    CollectCash("Pearl", "NoSuchEvent", 2);

    EXPECT_EQ(GetCarats("Pearl"), 2.5f);
    // The target is 10: 0.5 and 2 make 2.5, which leaves 7.5, and the percentage is the share
    // already collected, 2.5 / 10.
    EXPECT_EQ(GetRemainingByCurrency("Pearl"), 7.5f);
    EXPECT_EQ(GetRemainingPercentageByCurrency("Pearl"), 0.25f);
    EXPECT_EQ(GetTargetAmount("Pearl", 2, 5), 5);
}

TEST_F(PrizeRules, EachWalletHasItsOwnBalance) {
    StartRules();
    float amount = 1;
    for (const Wallet wallet : kWallets) {
        const WalletScope scope(wallet);
        CollectCash("Amber", "DoubleAM", amount++);
    }
    amount = 1;
    for (const Wallet wallet : kWallets) {
        const WalletScope scope(wallet);
        EXPECT_EQ(GetCash("Amber"), amount);
        EXPECT_EQ(GetCarats("Amber"), amount++);
    }
}

TEST_F(PrizeRules, ABalanceThatReadsAsThePriceCanPayIt) {
    StartRules();
    for (const Wallet wallet : kWallets) {
        const WalletScope scope(wallet);
        // Neither the odd fraction nor the error of many additions may leave it just short.
        CollectCash("Pearl", "FreePP", 2.996f);
        // A hundred grants add 7 to 2.996. The exact sum is 9.996, yet Pearl has to read as a full
        // 10, while the text for 9.996 Amber stays at 9.99.
        for (int grant = 0; grant < 100; ++grant) CollectCash("Pearl", "FreePP", 0.07f);
        EXPECT_EQ(GetCarats("Pearl"), 10);
    }
    EXPECT_TRUE(TavrosiSDKMoreApi::TavrosiSDKMoreItemByIndex("Pearl", 0)->CanBuy());

    TavrosiSDKMoreApi::AddCashWithType(CoinRuleType::Rand, "Amber", 9.996);
    UpdateAllCash();
    EXPECT_EQ(UIPPText::GetCurrencyText(GetCarats("Amber")), "9.99");
}

TEST_F(PrizeRules, CashLeftOverWaitsForTheRulesAndThenReachesItsWalletOnce) {
    PromiseCash(Wallet::Lottery, "Pearl", 5, "Win5PP");
    // Assigning a fresh object discards what the old one held in memory, so the promise has to
    // survive outside it. The first payout comes before the rules start and must leave the 5
    // waiting; the third must not make it 10.
    PendingRewards::I() = PendingRewards();
    PendingRewards::I().PayLeftovers();
    StartRules();
    PendingRewards::I().PayLeftovers();
    PendingRewards::I().PayLeftovers();

    EXPECT_EQ(GetCash("Pearl"), 0);
    CurrWallet = Wallet::Lottery;
    EXPECT_EQ(GetCash("Pearl"), 5);
}

TEST(PaymentMethods, AnUnknownCountryOrAShortRowGetsTheDefault) {
    TagFile table;
    table.LoadFromData(
        "Root\n{\nCASHOUT_METHOD\n{\nDEFAULT Pearl Amber ct *\nDE Perle\nFR Perle Ambre c +\n}\n}");
    PaymentMethodHandler methods(table);
    // DE has a row with too few fields, and fr does not match FR because case counts; both end at
    // DEFAULT.
    for (const auto& [code, row] : {std::pair{"FR", "FR"}, {"DE", "DEFAULT"}, {"fr", "DEFAULT"}}) {
        methods.SetCountry(code);
        EXPECT_EQ(methods.Method()._country, row) << code;
    }
}

}  // namespace
}  // namespace vidovaro
