/*
 * Opens the reward popups one after another over the village and checks that their currency
 * counters lie clear of what the top bar and the overlay draw. Each popup is dismissed before the
 * next one opens, so its counters are compared with the HUD alone.
 */
#include "engine/graphics/graphic.h"
#include "framework/pages/all_ui_handler.h"
#include "game/hud/ui_hud.h"
#include "game/hud/ui_overlay.h"
#include "prizes/dormant/ui_coins_add.h"
#include "prizes/dormant/ui_pp_add_token.h"
#include "prizes/dormant/ui_pp_newbie_gift.h"
#include "prizes/popups/ui_pp_add.h"
#include "support/game_test.h"
#include "support/layout_test.h"

namespace vidovaro {
namespace {

using test::Overlap;

/// The popups that bring counters of their own, in windows of the tallest, the reference and the widest
/// shape.
class PillPopupsLayout : public test::GameInWindow {
protected:
    /// Each counter of the popup that shows, against every part of the top bar and the overlay in sight.
    void ExpectPillsAlone(const TavrosiUIPage& popup) {
        RunSeconds(2);
        ASSERT_TRUE(popup.IsEnabled()) << popup.Owner().Name();
        std::vector<const Graphic*> beneath;
        for (const Component* page : {static_cast<const Component*>(FindPage<UIHud>()),
                                      static_cast<const Component*>(UIOverlay::I.Get())}) {
            for (const Graphic* part : page->Owner().GetAllInChildren<Graphic>(Search::ActiveOnly)) {
                // Being active is not enough: a graphic that is not visible cannot be covered, so
                // it is left out.
                if (part->IsVisible()) beneath.push_back(part);
            }
        }
        // A popup need not have all three counters, so absent or hidden ones are skipped. The
        // count makes sure that at least one was really compared.
        int pills = 0;
        for (const char* name : {"PearlCounter", "AmberCounter", "CoinCounter"}) {
            const Node* pill = popup.Owner().FindDescendant(name);
            if (!pill || !pill->IsActiveInScene()) continue;
            ++pills;
            for (const Graphic* part : beneath) {
                EXPECT_FALSE(Overlap(pill->WorldBounds(), part->Owner().WorldBounds()))
                    << popup.Owner().Name() << "/" << name << " over " << part->Owner().Name();
            }
        }
        EXPECT_GT(pills, 0) << popup.Owner().Name();
    }
};

TEST_P(PillPopupsLayout, ThePillsOfARewardPopupLieOverNoPartOfTheTopBarOrTheOverlay) {
    ASSERT_TRUE(UIPPAdd::ShowPPUI("Pearl", "UpgradePP", false, 5));
    ExpectPillsAlone(*UIPPAdd::I);
    UIPPAdd::I->Dismiss();

    for (TavrosiUIPage* popup : std::initializer_list<TavrosiUIPage*>{
             FindPage<UIPPAddToken>(), FindPage<UICoinsAdd>(), FindPage<UIPPNewbieGift>()}) {
        // Leaves the popup dismissed before this one a second to go.
        RunSeconds(1);
        popup->Enable(true);
        ExpectPillsAlone(*popup);
        popup->Dismiss();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PillPopupsLayout, test::WindowShapes(), test::WindowName);

}  // namespace
}  // namespace vidovaro
