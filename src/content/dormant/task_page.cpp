/*
 * Builds the quest dialog whose rows are finished with a video button. Whatever depends on the
 * currency is built twice, for pearls and for coins, and a PPSwitch picks the one to show: one
 * switch on the dialog for the counters, and one on each row for its reward icon. The page keeps
 * the handlers and rows in its fields.
 */
#include "content/dormant/task_page.h"

#include "content/kit/kit.h"
#include "content/popups/collect_parts.h"
#include "content/quests/quest_page.h"
#include "game/dormant/ui_task.h"
#include "game/hud/coin_text.h"
#include "prizes/collect/ui_give_pp_handler.h"
#include "prizes/counters/pp_switch.h"

namespace vidovaro::content {
namespace {

/// Shows `pearls` in cash-out mode and `coins` outside it.
void ByMode(Node& host, Parent pearls, Parent coins) {
    auto& choice = host.Add<PPSwitch>();
    choice.m_ppHodler = *pearls;
    choice.m_noPPHodler = *coins;
}

}  // namespace

void AddTaskPage(Node& pages) {
    auto& page = Page<UITask>(pages);
    Node& dialog = Dialog(page, "MENU_TASK_TITLE", {1000, 1340}).node;

    // Both counters take the same place, since only one of them shows at a time.
    const Place counterPlace = Top(0, 180, 380, 84);
    const CashCounterParts pearls = CashCounter(dialog, "Pearls", Currency::Pearl, counterPlace);
    const CounterParts coins = Counter(dialog, "Coins", "icons/coin", counterPlace);
    coins.node.Add<CoinText>().m_text = coins.label;
    page.m_givePPHandler = pearls.handler;
    page.m_giveCoinHandler = FlyingIconsTo(coins.icon, "icons/coin");
    ByMode(dialog, pearls, coins);

    page.m_nodes = QuestRows(dialog, Top(0, 750, 880, 1000));
    for (QuestNode* row : page.m_nodes) {
        // The order in which the two pictures are made is not fixed by the language. It does not
        // matter, as they share a place and never show together.
        ByMode(row->Owner(), Picture(*row, "icons/pearl", QuestRewardPlace()),
               Picture(*row, "icons/coin", QuestRewardPlace()));
        VideoButton(*row->m_finishHolder, "GetButton", "MENU_TASK_GET_TEXT", QuestButtonPlace());
    }
}

}  // namespace vidovaro::content
