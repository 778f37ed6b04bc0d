#pragma once

/// The layout kit: the pieces that every page is made of. Each takes its parent first, then the name of its
/// node where code or a test needs one, what it shows, and where it goes.
///
///     void AddGiftPage(Node& pages) {
///         auto& page = Page<UIGift>(pages);
///         Node& dialog = Dialog(page, "MENU_GIFT_TITLE", {880, 1000}).node;  // with an "ExitButton"
///         Glow(dialog, At(0, 170, 520));
///         Picture(dialog, "icons/gift", At(0, 170, 300));
///         page.m_amountText = Label(dialog, "AmountText", {}, Amount(72), At(0, -50, 700, 100));
///         page.m_progress = Meter(dialog, "Progress", At(0, -160, 600, 56)).fill;
///         VideoButton(dialog, "WatchButton", "MB_WATCH", Bottom(0, 150, 460, 140));
///     }
///
/// List the function in content/pages.cpp. Sizes that look right: buttons 140 high (90 in a row), round
/// buttons 110 to 130, meters 44 to 60, plates 84, body text 40, no text under 30.

#include "content/kit/buttons.h"
#include "content/kit/motion.h"
#include "content/kit/page.h"
#include "content/kit/widgets.h"
