/*
 * Follows prizes and coins from the moment they are given until their flying icons land, and
 * checks that the balance, the counter's label and the icons' values agree. The newer handler
 * books at once and lets only the label lag behind, while the older one books as icons land.
 */
#include <numeric>

#include "content/popups/collect_parts.h"
#include "framework/feedback/ui_vornel_diamond.h"
#include "game/player/game_user_data.h"
#include "prizes/dormant/ui_give_coin_handler.h"
#include "support/prize_rules_test.h"

namespace vidovaro {
namespace {

class Collecting : public test::PrizeRulesTest {
protected:
    Collecting() {
        Build([this](Node& node) {
            const auto parts =
                content::CashCounter(node, "Counter", Currency::Pearl, content::At(0, 800, 330, 84));
            m_handler = parts.handler;
            m_label = parts.counter.m_text;
        });
    }

    Handle<UIGivePPHandler> m_handler;
    Handle<Text> m_label;
};

TEST_F(Collecting, CashIsBookedAtOnceWhileTheCounterClimbsWithTheIcons) {
    StartRules();
    m_handler->CollectPP({0, 0}, "Pearl", "NoSuchEvent", 10);
    EXPECT_EQ(TavrosiPPCardHandler::GetCash("Pearl"), 10);
    EXPECT_EQ(m_handler->GetCount(), 25);

    RunSeconds(0.3);
    EXPECT_EQ(m_label->GetText(), "0.00<size=50%>ct</size>");
    ASSERT_TRUE(RunUntil([&] { return m_handler->GetCount() < 25; }));
    // GetCount is the number of icons still to land. 10 pearls over 25 icons make 0.4 each, so
    // with 22 left the label reads 1.20.
    EXPECT_NEAR(std::stof(m_label->GetText()), 0.4f * static_cast<float>(25 - m_handler->GetCount()), 0.01f);
    RunSeconds(3);
    EXPECT_EQ(m_label->PlainText(), "10.00ct");
}

TEST_F(Collecting, TheIconsValuesAddUpToTheAmountAndIconsAreReused) {
    std::vector<int> landed;
    m_handler->SetCallBack([&](UIVornelDiamond& icon) { landed.push_back(icon.GetCoins()); });
    // Small amounts get one icon per chip, larger ones stop at 200. The last amount does not
    // divide by 200, leaving 11 over, and its sum still fits an int.
    for (const auto& [amount, icons] : {std::pair{0, 0}, {7, 7}, {450, 200}, {2'000'000'011, 200}}) {
        landed.clear();
        m_handler->CollectChips({0, 0}, amount, 0);
        ASSERT_TRUE(RunUntil([&] { return m_handler->IsDone(); }));
        EXPECT_EQ(std::ssize(landed), icons);
        EXPECT_EQ(std::reduce(landed.begin(), landed.end()), amount);
    }
    // 407 icons have landed in all, yet only 200 exist.
    EXPECT_EQ(m_handler->Owner().GetAllInChildren<UIVornelDiamond>().size(), 200u);
}

TEST_F(Collecting, TheOlderHandlerBooksCoinsAsTheyLand) {
    auto& older = NewNode().Add<UIGiveCoinHandler>();
    older.m_iconTemplate = m_handler->m_iconTemplate;
    older.m_diamondWorldMarker = older.Owner();
    const int before = TavrosiGameUserData::GetCoins();
    older.GiveDiamonds({0, 500}, 450);
    EXPECT_EQ(TavrosiGameUserData::GetCoins(), before);
    older.GiveDiamonds({0, 500}, 50, true);
    RunSeconds(3);
    // The 450 of the first call less the 50 of the call made with true.
    EXPECT_EQ(TavrosiGameUserData::GetCoins(), before + 400);
}

}  // namespace
}  // namespace vidovaro
