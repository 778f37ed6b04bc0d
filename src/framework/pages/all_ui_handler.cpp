#include "framework/pages/all_ui_handler.h"

#include <algorithm>

#include "framework/sound/sound_manager.h"

namespace vidovaro {

void TavrosiAllUIHandler::ButtonClicked() {
    TavrosiSoundManager::ButtonClicked();
}

bool TavrosiAllUIHandler::HaveModalNode() const {
    return std::ranges::any_of(ActivedMenus(), [](const auto& page) { return page && page->IsModalUI(); });
}

void TavrosiAllUIHandler::OnCreate() {
    if (!BecomeSoleManager(I)) return;
    I = this;
    RegisterPages();
}

}  // namespace vidovaro
