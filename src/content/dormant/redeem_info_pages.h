#pragma once

#include "content/kit/place.h"

namespace vidovaro {
class UIPPRedeemRequirementHandler;
}

namespace vidovaro::content {

/// UIPPRedeem and UIAMRedeem.
void AddRedeemInfoPages(Node& pages);

/// A hidden panel for a cash page, with "RequirementExitButton" and "GotoRedeemButton".
UIPPRedeemRequirementHandler& RequirementPanel(Parent page);

}  // namespace vidovaro::content
