#pragma once

#include "content/kit/widgets.h"
#include "prizes/collect/ui_give_pp_handler.h"
#include "prizes/counters/ui_pp_text.h"

namespace vidovaro::content {

/// "icons/pearl" for Pearl, and so on for Amber, Coin, Diamond and Gold.
std::string IconOf(Currency currency);

/// Makes the sign of the carat, and any other inline sprite of the label, show as that currency.
Text& WithSymbolOf(Currency currency, Text& label);

/// Icons of that sprite, which fly to the centre of `target` and glitter there. They are drawn above every
/// page. Set the handler's `m_text` to have a counter count up.
UIGivePPHandler& FlyingIconsTo(Parent target, std::string sprite);

struct CashCounterParts {
    Node& node;
    UIPPText& counter;
    UIGivePPHandler& handler;
};

/// A counter of the current wallet's balance, with its collect animation. 330 by 84 looks right.
CashCounterParts CashCounter(Parent parent, std::string name, Currency currency, const Place& place);
/// The same for the player's coins.
UIGivePPHandler& CoinCounter(Parent parent, std::string name, const Place& place);

}  // namespace vidovaro::content
