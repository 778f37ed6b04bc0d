/*
 * Computes what the slot game pays and how its results are set up, with the figures read from the
 * tuning table. A line is first tested for a match and then priced, and the same symbol names
 * serve the table and the text form of a line. Nothing is kept between calls: the spin count that
 * NextScriptedResult advances belongs to its caller.
 */
#include "game/slot/slot_rules.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/math.h"
#include "engine/core/settings.h"

namespace vidovaro {

namespace {

constexpr int kFreeAmberSpin = 2;

const nlohmann::ordered_json& Tuned(const char* member) {
    return Tuning("slot_machine").at(member);
}

// The member holds one value for each mode. A key that is absent throws from at() instead of
// giving a default.
const nlohmann::ordered_json& Tuned(const char* member, bool isCashOut) {
    return Tuned(member).at(isCashOut ? "cashOut" : "plain");
}

}  // namespace

std::optional<SlotSymbol> MatchOf(const PayLine& line) {
    // The empty test must come first, because front() needs at least one symbol.
    if (line.empty() || std::ranges::count(line, line.front()) != std::ssize(line)) return std::nullopt;
    return line.front();
}

int CoinsFor(const PayLine& line, bool isCashOut) {
    const auto coins = [isCashOut](const char* name) {
        return Tuned("coins", isCashOut).at(name).get<int>();
    };
    const auto count = [&line](SlotSymbol kind) { return static_cast<int>(std::ranges::count(line, kind)); };
    const auto match = MatchOf(line);
    if (match == SlotSymbol::Money) return coins("allMoney");
    if (match == SlotSymbol::BigMoney) return coins("allBigMoney");
    // Without a money match each money symbol pays by itself: Money Raid Money gives twice
    // "eachMoney", while a full line of Raid counts none of either kind and gives 0.
    return count(SlotSymbol::Money) * coins("eachMoney") +
           count(SlotSymbol::BigMoney) * coins("eachBigMoney");
}

int ChipsForMatch() {
    return Tuned("chipsForMatch").get<int>();
}

TimeSpan FreeChipInterval(bool isCashOut) {
    return std::chrono::minutes(Tuned("freeChipMinutes", isCashOut).get<int>());
}

int FullBagCount(SlotSymbol kind) {
    return Tuned("bag").at(std::string(NameOf(kind))).get<int>();
}

std::string ToText(const PayLine& line) {
    std::string text;
    for (const SlotSymbol kind : line) text.append(text.empty() ? "" : " ").append(NameOf(kind));
    return text;
}

PayLine ParsePayLine(std::string_view text) {
    PayLine line;
    std::istringstream words{std::string(text)};
    // Every word yields an entry, so an unknown one keeps its place and the reels after it do not
    // shift.
    for (std::string word; words >> word;)
        line.push_back(ParseSlotSymbol(word).value_or(SlotSymbol::Invalid));
    return line;
}

SlotMachineList SlotMachineList::Bundled() {
    SlotMachineList list;
    // Unlike in ParsePayLine, an unknown name throws here, through value().
    for (const auto& name : Tuned("firstCashOutSpins"))
        list.items.push_back(ParseSlotSymbol(name.get<std::string>()).value());
    return list;
}

SlotSymbol SlotMachineList::GetItems(int index) const {
    return index >= 0 && index < std::ssize(items) ? items[static_cast<std::size_t>(index)]
                                                   : SlotSymbol::Invalid;
}

std::optional<SlotSymbol> NextScriptedResult(const SlotMachineList& list, FreeWins pending, int& spinCount) {
    // The count goes up before the lookup. From 0, the next spin reads entry 1, and the one after
    // gives AM if that win is pending, otherwise entry 2. A pending pearl win holds the count at
    // 0, so the list starts only once that win is gone.
    spinCount = pending.pearl ? 0 : SaturatingAdd(spinCount, 1);
    if (pending.pearl) return SlotSymbol::PP;
    if (pending.amber && spinCount == kFreeAmberSpin) return SlotSymbol::AM;
    // An Invalid entry is still a result and replaces the bag's; only a count past the end gives
    // none.
    if (spinCount < std::ssize(list.items)) return list.GetItems(spinCount);
    return std::nullopt;
}

}  // namespace vidovaro
