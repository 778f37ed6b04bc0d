/*
 * Numbers a wallet's withdrawals and stores the counter and each amount in the prefs. An object
 * holds nothing but its wallet, so all objects for one wallet see the same state.
 */
#include "prizes/wallet/withdrawals.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/prefs.h"
#include "prizes/record/dumbrel_user_data.h"

namespace vidovaro {
namespace {

/// Every id below the stored one is looked at when the wallet opens.
constexpr int kMostTrustedId = 10'000;

std::string_view NameInKeys(Wallet wallet) {
    return wallet == Wallet::Puzzle ? "PUZZLE" : "LOTTERY";
}

}  // namespace

int Withdrawals::GetAmountID() const {
    const std::string saveText =
        Format("{0}{1}", NameOf(Currency::Pearl), TavrosiPPCardHandler::SaveSufix(m_wallet));
    // Starts at the stored count and steps over dirty items: with 5 stored and items 5 and 6
    // dirty, the answer is 7.
    int id = StoredId();
    while (TavrosiDumbrelUserData::IsItemDirty(saveText, id)) ++id;
    return id;
}

int Withdrawals::IncreaseAmountID() const {
    // Moves on by at least one even if the item was never marked: with 5 stored and item 5 clean,
    // 6 is stored and 5 answered.
    const int next = std::max(StoredId() + 1, GetAmountID());
    Prefs::SetInt(IdKey(), next);
    return next - 1;
}

float Withdrawals::GetAmount(int id) const {
    // A negative stored amount reads as zero.
    return std::max(0.0f, Prefs::GetFloat(GetAmountSaveText(id)));
}

void Withdrawals::SetAmount(int id, float carats) const {
    Prefs::SetFloat(GetAmountSaveText(id), carats);
}

std::string Withdrawals::GetAmountSaveText(int id) const {
    return Format("ZUP_QZ_{0}_PP_AMOUNT_{1}", NameInKeys(m_wallet), id);
}

std::string Withdrawals::IdKey() const {
    return Format("ZUP_QZ_{0}_PP_AMOUNT_ID", NameInKeys(m_wallet));
}

/// A count with no withdrawal before it is damaged, and starts again.
int Withdrawals::StoredId() const {
    const int id = Prefs::GetInt(IdKey());
    // The amount of an id must be saved before the counter passes it, or the new count reads as 0.
    // GetAmountID still steps over dirty items from there.
    return id > 0 && id <= kMostTrustedId && Prefs::Has(GetAmountSaveText(id - 1)) ? id : 0;
}

}  // namespace vidovaro
