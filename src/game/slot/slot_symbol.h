#pragma once

#include <optional>
#include <string_view>

namespace vidovaro {

/// What a reel can show, in strip order. As a drawn result, Invalid leaves every reel to chance.
enum class SlotSymbol { Invalid = -1, Money, Attack, PP, Shield, BigMoney, Raid, AM, Chip, Count };

inline constexpr int kSlotSymbolCount = static_cast<int>(SlotSymbol::Count);

/// Pearl or Amber.
constexpr bool IsCashOutItem(SlotSymbol kind) {
    return kind == SlotSymbol::PP || kind == SlotSymbol::AM;
}

constexpr bool IsMoneyItem(SlotSymbol kind) {
    return kind == SlotSymbol::Money || kind == SlotSymbol::BigMoney;
}

/// The enumerator's name, as the tuning table and the ledger write it.
std::string_view NameOf(SlotSymbol kind);
std::optional<SlotSymbol> ParseSlotSymbol(std::string_view name);

}  // namespace vidovaro
