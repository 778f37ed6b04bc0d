/*
 * Opens and closes a page that plays on another village, calling the derived page's Arrive and
 * Leave as it does. Enable remembers its last state, so the two hooks take turns, one call for
 * each change. The banner routines move by frame time and take about half a second each.
 */
#include "game/village/visit_page.h"

#include "framework/maths/easing.h"
#include "game/hud/ui_overlay.h"
#include "game/village/cash_offer.h"
#include "game/village/map_bg_handler.h"

namespace vidovaro {

void VisitPage::OnCreate() {
    TavrosiUIPage::OnCreate();
    for (const PageType page : CashOffer::Pages()) WaitFor(page);
}

void VisitPage::Enable(bool enable) {
    const bool wasEnabled = std::exchange(m_isVisiting, enable);
    TavrosiUIPage::Enable(enable);
    // A repeated call still reaches the base class, but must not arrive or leave a second time.
    if (enable == wasEnabled) return;

    if (enable) {
        Opponent();
        m_cancelButton->SetActive(true);
        Arrive();
    } else {
        // Comes before Leave, so that a routine started there is not stopped along with the old
        // ones.
        StopAllRoutines();
        Leave();
    }
}

BuildingGraphic& VisitPage::Opponent() {
    const Handle<MapBGHandler> map = FindVillageMap();
    return map->VisitedOpponent();
}

void VisitPage::ShowOutcome(const std::string& text) {
    if (UIOverlay::I) UIOverlay::I->ShowBottomBar(text, this);
}

Routine VisitPage::PopIn(Handle<Node> banner) {
    banner->SetPosition({0, 0}).SetActive(true);
    for (float t = 0; t <= 1; t += 2 * Time::Delta()) {
        banner->SetScale(MovHelper::Easing::Back::Out(t));
        co_await NextFrame();
    }
    // The last step of the loop rarely lands on exactly 1, so the final size is set here.
    banner->SetScale(1);
}

Routine VisitPage::DropAway(Handle<Node> banner, float distance) {
    for (float t = 0; t <= 1; t += 2 * Time::Delta()) {
        const float gone = MovHelper::Easing::Back::In(t);
        banner->SetScale(1 - gone).SetY(-gone * distance);
        co_await NextFrame();
    }
    banner->SetActive(false);
}

}  // namespace vidovaro
