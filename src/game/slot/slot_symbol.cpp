/*
 * Turns symbols into names and back through one table, whose order must follow the enum's.
 */
#include "game/slot/slot_symbol.h"

#include <algorithm>
#include <array>

namespace vidovaro {

namespace {

/// From Invalid on.
constexpr std::array<std::string_view, kSlotSymbolCount + 1> kNames{
    "Invalid", "Money", "Attack", "PP", "Shield", "BigMoney", "Raid", "AM", "Chip"};

}  // namespace

std::string_view NameOf(SlotSymbol kind) {
    // Invalid is -1, so the index is one higher than the value: Money, 0, reads entry 1. Count
    // would read entry 9 of 9 and throws.
    return kNames.at(static_cast<std::size_t>(static_cast<int>(kind) + 1));
}

std::optional<SlotSymbol> ParseSlotSymbol(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<SlotSymbol>(found - kNames.begin() - 1);
}

}  // namespace vidovaro
