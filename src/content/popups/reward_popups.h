#pragma once

#include "content/kit/buttons.h"
#include "prizes/popups/ui_pp_add.h"

namespace vidovaro::content {

void AddCashPopup(Node& pages);

// The pieces that all reward popups are made of.

/// The two currencies of a cash popup, with their pictures.
struct CashLook {
    Currency pearlSide = Currency::Pearl;
    Currency amberSide = Currency::Amber;
    const char* pearlPicture = "popups/pearl_pile";
    const char* amberPicture = "popups/amber_pile";
};

void LayOutCashPopup(UIPPAdd& page, const CashLook& look);

/// Darkens the page further and adds the popup's body: rays and confetti for a prize in the middle.
Node& CelebrationStage(Parent page);
/// A large picture that pops in and glitters, with the amount beneath it. Its label is named "AmountText".
Labelled Prize(Parent stage, std::string name, std::string_view picture);
/// Where a popup's main button goes, and the lesser choice beneath it.
Place MainButtonPlace();
Node& DeclineButton(Parent parent, std::string name, const Words& words);
/// A video button in that place, and the wobble it answers with while there is no video.
VideoAdButtonBehavior& WobblingVideoButton(Parent parent, std::string name, const Words& words);
/// The buttons to collect, to collect for a video and to decline.
void AddCollectButtons(CashPopup& page, Parent parent);
/// The counters along the top of the page.
void AddCashCounters(CashPopup& page, const CashLook& look);

}  // namespace vidovaro::content
