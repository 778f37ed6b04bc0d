#pragma once

#include <string_view>

namespace vidovaro {

/// The play currencies. Pearl and Amber are the "cash"; Diamond and Gold are tokens.
enum class Currency { Invalid = -1, Pearl, Amber, Coin, Diamond, Gold, Skin, Count };

/// The normal wallet's balances live in the reward-rules SDK, the others' in TavrosiDumbrelUserData.
enum class Wallet { Normal, Lottery, Puzzle };

/// "Pearl" for Pearl: the text that the SDK and the stored keys use.
std::string_view NameOf(Currency currency);
/// Invalid for any other text than a currency's exact name.
Currency ParseCurrency(std::string_view name);
/// What reward events of the currency end in, such as "PP"; empty for coins and skins.
std::string_view EventTagOf(Currency currency);

namespace TavrosiPPCardHandler {

using vidovaro::Currency;
using vidovaro::Wallet;

inline constexpr std::string_view LOTTERY_SAVE_SUFIX = "LOTT";
inline constexpr std::string_view PUZZLE_SAVE_SUFIX = "PUZZLE";

inline constexpr const char* _Pearl = "Pearl";
inline constexpr const char* _Amber = "Amber";
inline constexpr const char* _Coin = "Coin";
inline constexpr const char* _Diamond = "Diamond";
inline constexpr const char* _Gold = "Gold";
inline constexpr const char* _Skin = "Skin";

/// The currencies of which every wallet keeps a balance.
inline constexpr Currency kWalletCurrencies[] = {Currency::Pearl, Currency::Amber, Currency::Diamond,
                                                 Currency::Gold};
inline constexpr Wallet kWallets[] = {Wallet::Normal, Wallet::Lottery, Wallet::Puzzle};

constexpr bool IsCash(Currency currency) {
    return currency == Currency::Pearl || currency == Currency::Amber;
}
constexpr bool IsToken(Currency currency) {
    return currency == Currency::Diamond || currency == Currency::Gold;
}
constexpr bool IsSkin(Currency currency) {
    return currency == Currency::Skin;
}
inline bool IsCash(std::string_view currency) {
    return IsCash(ParseCurrency(currency));
}
inline bool IsToken(std::string_view currency) {
    return IsToken(ParseCurrency(currency));
}
inline bool IsSkin(std::string_view currency) {
    return IsSkin(ParseCurrency(currency));
}

/// What sets the wallet's stored keys apart; empty for the normal one.
constexpr std::string_view SaveSufix(Wallet wallet) {
    if (wallet == Wallet::Normal) return "";
    return wallet == Wallet::Lottery ? LOTTERY_SAVE_SUFIX : PUZZLE_SAVE_SUFIX;
}

}  // namespace TavrosiPPCardHandler
}  // namespace vidovaro
