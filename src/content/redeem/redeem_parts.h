#pragma once

#include "content/kit/widgets.h"
#include "prizes/rules/currency.h"

namespace vidovaro {
class CurrencyOrderRequest;
class InformScrollText;
class TavrosiPackageEntity;
class TavrosiRedeemEntityPage;
class UIPPWalletHandler;
class VideoStage;
class WithdrawPage;
}  // namespace vidovaro

/// The pieces that every page with redeemable items is made of.
namespace vidovaro::content {

inline constexpr Vec2 kItemRowSize{1000, 430};

/// Lays out an item's row on its node, which is kItemRowSize: icon, prize, price, step track, a redeem
/// button of that name, and the stage widgets of the wallet with their buttons.
void LayOutItemRow(TavrosiPackageEntity& item, Wallet wallet, std::string_view icon,
                   std::string redeemButton = "PPRedeemButton");

/// The lock on the face of a button that the balance does not pay for yet, hidden. The button stays live, to
/// say what is missing.
Node& ShortMark(Parent face);

/// Lays out a stage's count of videos in `well`, up to `right` from its right edge, and its watch button.
void LayOutVideoCount(VideoStage& stage, Parent well, float right);

/// Lays out an order request's texts, meter and buttons on its node, which is 960 by 140.
void LayOutOrderRequest(CurrencyOrderRequest& request);

/// A hidden panel that fills its parent: the balance, the ticker, the normal wallet's items of the currency
/// and the note that prizes stay in the game. It leaves room for a Header.
UIPPWalletHandler& WalletPanel(Parent parent, std::string name, Currency currency);

/// The page's whole wallet view, hidden: backdrop, header with "WalletExitButton", the next withdrawal
/// with "PPWithdrawButton", and the withdrawals in progress.
void AddWithdrawView(WithdrawPage& page, Wallet wallet, const char* titleKey);

/// The page's request dialog and waiting icon. Add them last.
void AddRequestDialog(TavrosiRedeemEntityPage& page);

/// A bar of lines that come and go; 1000 by 72 looks right.
InformScrollText& Ticker(Parent parent, const Place& place);

/// The line that says prizes are for use in the game only.
void InGameOnlyNote(Parent parent, const Place& place, Tone ground = Tone::Dark);

}  // namespace vidovaro::content
