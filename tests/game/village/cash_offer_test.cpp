#include "game/village/cash_offer.h"

#include "engine/ui/button.h"
#include "framework/pages/all_ui_handler.h"
#include "game/attack/ui_attack.h"
#include "game/quests/mission_handler.h"
#include "game/raid/safe_box_node.h"
#include "game/raid/ui_raid.h"
#include "game/upgrade/ui_upgrade.h"
#include "prizes/popups/ui_pp_add.h"
#include "support/game_test.h"

namespace vidovaro {

namespace {

class VillageWithPrizes : public test::GameTest {
protected:
    template <class Page>
    Page& Open() {
        Launch(Prizes::On);
        EnablePage<Page>();
        RunSeconds(1);
        return *FindPage<Page>();
    }

    static void Click(TavrosiUIPage& page, std::string_view name) {
        page.OnButtonClicked(*page.Owner().FindDescendant(name)->Get<Button>());
    }

    static int Progress(Mission::Type quest) { return MissionHandler::I().GetMission(quest)->m_count; }

    /// Closes the cash popup if it is open, and says whether it was.
    static bool ClosePopup() {
        const bool wasOpen = CashOffer::IsOpen();
        if (wasOpen) FindPage<UIPPAdd>()->Dismiss();
        return wasOpen;
    }
};

TEST_F(VillageWithPrizes, HammeringTheSafesGivesAPopupForEachFullOne) {
    auto& page = Open<UIRaid>();
    int popups = 0;
    ASSERT_TRUE(RunUntil([&] {
        popups += ClosePopup();
        for (SafeBoxNode* safe : page.m_boxNodes) page.OnButtonClicked(*safe->m_safeButton);
        return Progress(Mission::Type::Raid) > 0;
    }));

    int full = 0;
    int coins = 0;
    for (const SafeBoxNode* safe : page.m_boxNodes) {
        if (!safe->IsOpened()) continue;
        full += safe->HaveCoins();
        coins += safe->GetCoins();
    }
    EXPECT_FALSE(page.m_boxNodes.back()->IsOpened());
    EXPECT_EQ(popups, full);
    EXPECT_EQ(BuildingHandler::Me().Coins, coins);
}

TEST_F(VillageWithPrizes, TheOutcomeOfAnAttackWaitsForThePopup) {
    Click(Open<UIAttack>(), "StopButton");
    RunSeconds(10);
    EXPECT_EQ(Progress(Mission::Type::Attack), 0);
    EXPECT_TRUE(ClosePopup());
    RunSeconds(1);
    EXPECT_EQ(Progress(Mission::Type::Attack), 1);
}

TEST_F(VillageWithPrizes, TheUpgradeBoardMakesWayForThePopupAndComesBack) {
    BuildingHandler::Me().AddCoins(215'000);
    auto& page = Open<UIUpgrade>();
    for (int step = 1; step <= 2; ++step) {
        Click(page, "UpgradeButton");
        RunSeconds(5);
        EXPECT_EQ(BuildingHandler::Me().StepIndex, step);
        EXPECT_FALSE(page.m_upgradeButton->IsActiveInScene());
        EXPECT_TRUE(ClosePopup());
        RunSeconds(1);
        EXPECT_TRUE(page.m_upgradeButton->IsActiveInScene());
    }
    Click(page, "UpgradeButton");
    EXPECT_FALSE(page.IsEnabled()) << "too few coins close the page";
}

}  // namespace

}  // namespace vidovaro
