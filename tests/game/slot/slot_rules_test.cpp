/*
 * Checks the rules of the slot game without any reels: the coins a line pays, the scripted first
 * spins and the bag that random symbols are drawn from. The script takes its position from the
 * caller, while the bag keeps its contents in the store between handlers.
 */
#include "game/slot/slot_rules.h"

#include <map>

#include "game/slot/spawn_handler.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using enum SlotSymbol;

class SlotRules : public test::EngineTest {};

TEST_F(SlotRules, LinesPayCoinsByMode) {
    // Each row gives a line, its coins in plain mode and its coins in cash-out mode.
    const std::tuple<const char*, int, int> lines[] = {{"Money Money Money", 20'000, 30'000},
                                                       {"BigMoney BigMoney BigMoney", 90'000, 100'000},
                                                       {"Money Money BigMoney", 9'000, 11'000},
                                                       {"Raid BigMoney Chip", 5'000, 6'000},
                                                       {"Raid Raid Raid", 0, 0},
                                                       {"Raid Raid Attack", 0, 0}};
    for (const auto& [text, plain, cashOut] : lines) {
        EXPECT_EQ(CoinsFor(ParsePayLine(text), false), plain) << text;
        EXPECT_EQ(CoinsFor(ParsePayLine(text), true), cashOut) << text;
    }
}

TEST_F(SlotRules, TheFreeWinsComeFirstAndThirdAndThenTheListRunsOut) {
    const SlotMachineList list{{Chip, Money, Shield, Raid}};
    // The counter starts past the four entries. The first free win sets it back, since the next
    // call gives Money, the second entry.
    int spins = 40;
    EXPECT_EQ(NextScriptedResult(list, {true, true}, spins), PP);
    EXPECT_EQ(NextScriptedResult(list, {false, true}, spins), Money);
    // The second free win waits for the third place and takes it from Shield.
    EXPECT_EQ(NextScriptedResult(list, {false, true}, spins), AM);
    EXPECT_EQ(NextScriptedResult(list, {}, spins), Raid);
    EXPECT_EQ(NextScriptedResult(list, {}, spins), std::nullopt);
}

TEST_F(SlotRules, TheBagDealsItsExactContentsAcrossLaunchesAndRefills) {
    using Counts = std::map<SlotSymbol, int>;
    const auto deal = [](int draws, bool isCashOut) {
        Counts counts;
        // A new handler for each draw shows that the bag survives a launch.
        for (int i = 0; i < draws; ++i) ++counts[SpawnHandler().GetRandomItem(isCashOut)];
        return counts;
    };
    // These counts add up to 51, so 51 draws empty the bag and the next one refills it.
    Counts bag{{Invalid, 20}, {Money, 6}, {Attack, 6}, {Shield, 3}, {BigMoney, 6}, {Raid, 5}, {Chip, 5}};
    EXPECT_EQ(deal(51, false), bag);
    EXPECT_EQ(deal(51, false), bag);
    // The ordinary symbols have all been dealt, so the first cash-out draws hold just the 95 + 32
    // that this mode adds. After them a full bag has 51 + 127 = 178.
    EXPECT_EQ(deal(127, true), (Counts{{PP, 95}, {AM, 32}}));
    bag.insert({{PP, 95}, {AM, 32}});
    EXPECT_EQ(deal(178, true), bag);
}

}  // namespace
}  // namespace vidovaro
