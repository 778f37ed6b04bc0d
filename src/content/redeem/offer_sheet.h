#pragma once

#include "content/kit/widgets.h"

namespace vidovaro::content {

struct OfferSheetParts {
    Image& prizeImage;
    Text& price;
    Text& prize;
    Text& terms;
};

/// What the player reads before a request: price, prize and terms. It takes the top 1060 of a dialog.
OfferSheetParts OfferSheet(Parent dialog);

}  // namespace vidovaro::content
