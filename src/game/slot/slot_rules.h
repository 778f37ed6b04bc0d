#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "game/slot/slot_symbol.h"

namespace vidovaro {

/// One symbol for each reel, from the left.
using PayLine = std::vector<SlotSymbol>;

/// The symbol that every reel shows, if they all show the same.
std::optional<SlotSymbol> MatchOf(const PayLine& line);
/// The coins that a line pays; 0 for a match that wins something else.
int CoinsFor(const PayLine& line, bool isCashOut);
/// The chips that a line of chips pays.
int ChipsForMatch();
/// The wait for the next gift of free chips.
TimeSpan FreeChipInterval(bool isCashOut);
/// How often a full outcome bag holds `kind`.
int FullBagCount(SlotSymbol kind);

/// "Money Raid Chip".
std::string ToText(const PayLine& line);
/// A word that names no symbol reads as Invalid.
PayLine ParsePayLine(std::string_view text);

/// The results of a player's first spins in cash-out mode, by spin number. Entry 0 is never used.
struct SlotMachineList {
    std::vector<SlotSymbol> items;

    /// The list in assets/tuning/slot_machine.json.
    static SlotMachineList Bundled();

    /// Invalid outside the list.
    SlotSymbol GetItems(int index) const;
};

/// The one-time free wins that the player has not had yet.
struct FreeWins {
    bool pearl = false;
    bool amber = false;
};

/// Counts a spin in cash-out mode and gives the result that replaces the bag's, if there is one.
std::optional<SlotSymbol> NextScriptedResult(const SlotMachineList& list, FreeWins pending, int& spinCount);

}  // namespace vidovaro
