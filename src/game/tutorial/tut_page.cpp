/*
 * Claims `I` for one overlay, which the header's gate functions then consult.
 */
#include "game/tutorial/tut_page.h"

#include "engine/scene/scenes.h"

namespace vidovaro {

void TavrosiTUTPage::OnCreate() {
    if (I) return Owner().Destroy();
    I = this;
    Scenes::KeepAcrossLoads(Owner());
}

}  // namespace vidovaro
