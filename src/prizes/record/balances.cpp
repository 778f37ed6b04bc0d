/*
 * Keeps wallet balances, coupons and the two free-win flags in Prefs. A balance's key is a fixed
 * prefix, the wallet's suffix and the currency's name, so the same call reaches another balance
 * once CurrWallet changes. Additions and removals all end in SetCarats or SetCoupons, which hold
 * the lower limit of 0.
 */
#include <map>

#include "engine/core/math.h"
#include "engine/core/prefs.h"
#include "prizes/record/dumbrel_user_data.h"
#include "prizes/rules/hundredths.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro::TavrosiDumbrelUserData {
namespace {

using namespace TavrosiPPCardHandler;

constexpr std::string_view CARATS_NUMBER = "ZUP_VORNEL_CARATS_NUMBER";
constexpr std::string_view COUPON_NUMBER = "ZUP_VORNEL_1102_COUPON_NUMBER";
constexpr std::string_view FREE_CARATS_COLLECT_PP = "ZUP_VORNEL_FREE_CARATS_COLLECT_PP";
constexpr std::string_view FREE_CARATS_COLLECT_AM = "ZUP_VORNEL_FREE_CARATS_COLLECT_AM";

std::string BalanceKey(std::string_view currency) {
    return std::string(CARATS_NUMBER).append(SaveSufix()).append(currency);
}

}  // namespace

float GetCarats(Currency currency) {
    if (!IsCash(currency) && !IsToken(currency)) return 0;
    // Each key is built once and then reused, which spares frequent reads the string work. The
    // wallet is part of the map's key because the suffix differs between wallets.
    static std::map<std::pair<Wallet, Currency>, std::string> keys;
    std::string& key = keys[{CurrWallet, currency}];
    if (key.empty()) key = BalanceKey(NameOf(currency));
    return std::max(0.0f, Prefs::GetFloat(key));
}

void SetCarats(std::string_view currency, float carats) {
    // NaN fails the comparison and is stored as 0, and infinity is cut to the largest finite
    // float.
    Prefs::SetFloat(BalanceKey(currency),
                    carats > 0 ? std::min(carats, std::numeric_limits<float>::max()) : 0);
}

void AddCarats(std::string_view currency, float carats) {
    // Rounding the sum keeps float errors from piling up: 1.25 plus 0.333 is stored as 1.58.
    SetCarats(currency, static_cast<float>(RoundToHundredths(GetCarats(currency) + carats)));
}

void RemoveCarats(std::string_view currency, float carats) {
    AddCarats(currency, -carats);
}

int GetCoupons() {
    return std::max(0, Prefs::GetInt(COUPON_NUMBER));
}

void SetCoupons(int coupons) {
    Prefs::SetInt(COUPON_NUMBER, std::max(0, coupons));
}

void AddCoupons(int coupons) {
    SetCoupons(SaturatingAdd(GetCoupons(), coupons));
}

void RemoveCoupons(int coupons) {
    // The subtraction is done in double because a large negative argument would overflow int.
    // Removing 5 from 3 gives -2, which SetCoupons stores as 0.
    SetCoupons(Saturate(static_cast<double>(GetCoupons()) - coupons));
}

bool ShouldFreePP() {
    return Prefs::GetBool(FREE_CARATS_COLLECT_PP, true);
}

bool ShouldFreeAM() {
    return Prefs::GetBool(FREE_CARATS_COLLECT_AM, true);
}

void RemoveFreeCollectPP() {
    Prefs::SetBool(FREE_CARATS_COLLECT_PP, false);
}

void RemoveFreeCollectAM() {
    Prefs::SetBool(FREE_CARATS_COLLECT_AM, false);
}

}  // namespace vidovaro::TavrosiDumbrelUserData
