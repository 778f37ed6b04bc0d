#include "game/upgrade/ui_overview_map.h"

namespace vidovaro {

void UIOverviewMap::OnCreate() {
    I = this;
    TavrosiUIPage::OnCreate();
}

void UIOverviewMap::OnButtonClicked(Button& button) {
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "ExitButton")) Dismiss();
}

}  // namespace vidovaro
