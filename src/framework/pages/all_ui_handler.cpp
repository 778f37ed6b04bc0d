#include "framework/pages/all_ui_handler.h"

#include <algorithm>
#include <vector>

#include "engine/core/input.h"
#include "engine/graphics/scene_painter.h"
#include "engine/ui/grid_layout.h"
#include "framework/sound/sound_manager.h"

namespace vidovaro {

void TavrosiAllUIHandler::ButtonClicked() {
    TavrosiSoundManager::ButtonClicked();
}

bool TavrosiAllUIHandler::HaveModalNode() const {
    return std::ranges::any_of(ActivedMenus(), [](const auto& page) { return page && page->IsModalUI(); });
}

int TavrosiAllUIHandler::NextSortingOrder() {
    if (m_nSortingOrder >= kLastCountedOrder) RenumberPages();
    return ++m_nSortingOrder;
}

void TavrosiAllUIHandler::RenumberPages() {
    std::vector<TavrosiUIPage*> pages(m_menus.begin(), m_menus.end());
    std::erase_if(pages, [this](const TavrosiUIPage* page) {
        return !page || page->m_dontChangeOrder || page->GetSortingOrder() > m_nSortingOrder;
    });
    std::ranges::stable_sort(pages, {}, &TavrosiUIPage::GetSortingOrder);
    m_nSortingOrder = 0;
    for (TavrosiUIPage* page : pages) page->SetSortingOrder(++m_nSortingOrder);
}

void TavrosiAllUIHandler::OnCreate() {
    if (!BecomeSoleManager(I)) return;
    I = this;
    RegisterPages();
}

void TavrosiAllUIHandler::OnFrame() {
    m_backKeyPage = Input::BackPressed() ? TopPageTakingTouches() : nullptr;
}

void PreparePage(TavrosiUIPage* page) {
    ScenePainter* painter = ScenePainter::Current();
    if (!painter || !page) return;
    if (!page->Owner().IsActiveInScene()) {
        page->FillTexts();
        // As enabling the page will: until then the cells of a grid lie where they were built.
        for (GridLayout* grid : page->Owner().GetAllInChildren<GridLayout>()) grid->Arrange();
    }
    painter->Prepare(page->Owner());
}

}  // namespace vidovaro
