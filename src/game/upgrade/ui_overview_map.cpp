/*
 * Publishes the map page in `I`, forwards a rewrite of the texts to every card and meter below it,
 * and dismisses the page on its exit button.
 */
#include "game/upgrade/ui_overview_map.h"

#include "game/upgrade/map_widgets.h"

namespace vidovaro {

void UIOverviewMap::OnCreate() {
    I = this;
    TavrosiUIPage::OnCreate();
}

void UIOverviewMap::FillTexts() {
    for (const UIBuildingGraphic* card : Owner().GetAllInChildren<UIBuildingGraphic>()) card->FillTexts();
    for (const CurrMapProgress* progress : Owner().GetAllInChildren<CurrMapProgress>()) progress->FillTexts();
}

void UIOverviewMap::OnButtonClicked(Button& button) {
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "ExitButton")) Dismiss();
}

}  // namespace vidovaro
